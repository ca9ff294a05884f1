// Files in the working and program directories.
//
// The system's files carry fixed names that its parts spell in different cases
// ("PROTOCOL.OUT", "protocol.out"); on a case-sensitive file system they must still
// be one file. Every reader and writer goes through these helpers, one header for each
// job: paths, the folder listings a calculation shares, names without regard to case,
// the program's own files, reading, writing, and giving a file a new name.
#pragma once

#include "fileplace.h"
#include "filenames.h"
#include "fileread.h"
#include "filewrite.h"
#include "folderlisting.h"
#include "ownfiles.h"
#include "paths.h"
