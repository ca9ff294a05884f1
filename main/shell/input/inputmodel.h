// The joint model as the input form's files see it. The model and the shell's
// data-entry controls both name their event type `TNotifyEvent` (a component's event
// and a control's event); a file that uses both includes the model through this header
// first, which reads the model's event type as `TComponentNotifyEvent`. The two are
// different function types, so nothing is mixed up: the controls' events keep their
// name, and the model's members (`OnChange`, `OnRedraw` ...) keep theirs.
#pragma once

#define TNotifyEvent TComponentNotifyEvent
#include "model/boltdata.h"
#include "model/cleat.h"
#include "model/haunch.h"
#include "model/jointcomponent.h"
#include "model/jointdata.h"
#include "model/jointtable.h"
#include "model/material.h"
#include "model/member.h"
#include "model/notch.h"
#include "model/plate.h"
#undef TNotifyEvent
