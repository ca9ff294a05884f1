#include "jpegpicture.h"

#include "model/mylib.h"

#include "common/files.h"
#include "common/numtext.h"
#include "common/regularfile.h"

#include <cstdio>
#include <csetjmp>

#include <jpeglib.h>

namespace {

// libjpeg ends the program on an error unless the error handler leaves by a jump.
struct TJpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<TJpegErrors*>(info->err)->back, 1);
}

void stayQuiet(j_common_ptr) {}

}  // namespace

QImage LoadJpegPicture(const std::string& path)
{
    // Only a regular file is decoded: a FIFO at the name is never waited on.
    zub::FileRead opened = zub::FileRead::Failed;
    FILE* in = zub::openRegularStream(path, opened);
    if (!in)
        return {};
    jpeg_decompress_struct info{};
    TJpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpBack;
    errors.manager.output_message = stayQuiet;
    // Everything the jump may come back to lives outside the guarded part.
    QImage* image = new QImage;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        std::fclose(in);
        delete image;
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                    QImage::Format_RGB888);
    while (!image->isNull() && info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(in);
    QImage result = *image;
    delete image;
    return result;
}

QImage ProgramPicture(const std::string& name)
{
    return LoadJpegPicture(zub::findFileNoCase(AppDir, name));
}

QImage LogoPicture(const std::string& code)
{
    const std::string own = "logo_" + zub::toUpperAscii(code) + ".jpg";
    if (!code.empty() && zub::fileExistsNoCase(AppDir, own))
        return ProgramPicture(own);
    return ProgramPicture("logo.jpg");
}
