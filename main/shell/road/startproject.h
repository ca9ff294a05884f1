// The project a start opens: in interface mode first made from the caller's interface
// file when it is missing, then opened with its joint (appended in interface mode when
// the table does not hold it).
#pragma once

#include "commandline.h"

#include <functional>
#include <string>

/// Makes what is missing of the project `name` in `dir` from the interface file `path`:
/// the project file (header line, then titles, client, engineer, date, design code and
/// partial factors read from the file) and the empty joint table. A file that exists is
/// never written over, so a joint table whose project file was lost keeps its joints.
/// Returns the failure to show, empty on success.
std::string CreateInterfaceProject(const std::string& dir, const std::string& name,
                                   const std::string& path, TInterfaceForm form);

/// Opens the project `state.selectedProject` of the working directory `WorkDir` and its
/// joint `state.selectedJoint` in the data module's joint table (each name cleared once
/// used). Only when both project files exist; the joint table is converted first when
/// it is of an older version. A joint the table does not hold is appended in interface
/// mode; otherwise the table is closed again and the project stays open without a
/// joint. `splash` receives the progress texts. True when the table is open on the
/// joint; a table that cannot be opened is reported and stays closed.
bool OpenStartProject(TStartState& state, const std::function<void(const std::string&)>& splash);
