// The program's pictures: JPEG files of the program directory, decoded with libjpeg.
#pragma once

#include <QImage>

#include <string>

/// The JPEG file at `path` as an image; a null image when the file is missing or not a
/// readable JPEG (a damaged picture never stops a window from showing).
QImage LoadJpegPicture(const std::string& path);

/// The delivered picture `name` ("logo.jpg", "joint.jpg") of the program directory.
QImage ProgramPicture(const std::string& name);

/// The logo whose subtitle speaks the language `code` ("logo_DE.jpg" for "DE"); the
/// English one ("logo.jpg") for a language without a logo of its own.
QImage LogoPicture(const std::string& code);
