// Loading a report into the working document: the markup file converted to RTF,
// read in, and the pages set up with their header and footer.
#pragma once

#include "reportdocument.h"

#include <string>

/// Converts `folder`/`fileName` (report markup) at output level `level` for a joint of
/// `framing` (1 simple, 2 moment), loads the RTF into `tx`, sets the pages up from the
/// settings' margins and builds the header and footer in the output language. False
/// when the report cannot be converted or read (the conversion has said why).
bool LoadReportIntoTextControl(TReportDocument& tx, const std::string& folder,
                               const std::string& fileName, int level, int framing);
