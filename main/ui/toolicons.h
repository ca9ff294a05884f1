// The pictures of the program's own tool buttons (open, save, print), drawn here so
// that a button never shows a blank or a stranger's picture whatever icon theme the
// desktop has.
#pragma once

#include <QIcon>

enum class TToolIcon { Open, Save, Print };

/// The picture of a tool command, 24 pixels square.
QIcon DrawnToolIcon(TToolIcon kind);
