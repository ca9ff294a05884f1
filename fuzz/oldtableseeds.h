// The seeds of the old-table fuzz target, written through the libraries that read
// them: a dBase and a Paradox joint table of an older version. The tests of the
// conversion spoil their headers as damaged files come.
#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>

// pxlib's header declares its functions without C linkage for C++.
extern "C" {
#include <paradox.h>
}
#include <shapefil.h>

namespace zub::fuzz {

/// A dBase table of seven columns (VERSION C 40, JOINT_ID C 80, BRACED N 6, COD_CONN
/// N 10.2, CORROSIVE L 1, Mat1_b C 20, fy1_b N 10.2; records of 168 bytes) holding the
/// joints J1 and J2.
inline void writeDbaseSeed(const std::string& path)
{
    const std::string created = path + ".dbf";  // shapelib names what it creates ".dbf"
    DBFHandle h = DBFCreate(created.c_str());
    if (!h)
        return;
    DBFAddField(h, "VERSION", FTString, 40, 0);
    DBFAddField(h, "JOINT_ID", FTString, 80, 0);
    DBFAddField(h, "BRACED", FTInteger, 6, 0);
    DBFAddField(h, "COD_CONN", FTDouble, 10, 2);
    DBFAddField(h, "CORROSIVE", FTLogical, 1, 0);
    DBFAddField(h, "Mat1_b", FTString, 20, 0);
    DBFAddField(h, "fy1_b", FTDouble, 10, 2);
    for (int r = 0; r < 2; ++r) {
        DBFWriteStringAttribute(h, r, 0, "3.1.0");
        DBFWriteStringAttribute(h, r, 1, r == 0 ? "J1" : "J2");
        DBFWriteIntegerAttribute(h, r, 2, 1);
        DBFWriteDoubleAttribute(h, r, 3, 12.0);
        DBFWriteLogicalAttribute(h, r, 4, 'T');
        DBFWriteStringAttribute(h, r, 5, "S235");
        DBFWriteDoubleAttribute(h, r, 6, 235.0);
    }
    DBFClose(h);
    std::error_code ec;
    std::filesystem::rename(created, path, ec);
}

namespace seeddetail {
inline void* pxMalloc(pxdoc_t*, size_t size, const char*) { return std::malloc(size); }
inline void* pxRealloc(pxdoc_t*, void* mem, size_t size, const char*) { return std::realloc(mem, size); }
inline void pxFree(pxdoc_t*, void* mem) { std::free(mem); }
inline void pxQuiet(pxdoc_t*, int, const char*, void*) {}
}  // namespace seeddetail

/// A Paradox table of five columns (version A 40, joint_id A 80, braced S 2, cod_conn
/// N 8, corrosive L 1) holding the joint P1.
inline void writeParadoxSeed(const std::string& path)
{
    PX_boot();
    pxdoc_t* doc = PX_new3(seeddetail::pxQuiet, seeddetail::pxMalloc, seeddetail::pxRealloc, seeddetail::pxFree, nullptr);
    const struct {
        const char* name;
        char type;
        int len;
    } defs[] = {{"version", pxfAlpha, 40}, {"joint_id", pxfAlpha, 80}, {"braced", pxfShort, 2},
                {"cod_conn", pxfNumber, 8}, {"corrosive", pxfLogical, 1}};
    const int n = static_cast<int>(std::size(defs));
    // pxlib takes the field list over and frees it with the document.
    auto* fields = static_cast<pxfield_t*>(std::malloc(sizeof(pxfield_t) * n));
    for (int i = 0; i < n; ++i) {
        fields[i].px_fname = strdup(defs[i].name);
        fields[i].px_ftype = defs[i].type;
        fields[i].px_flen = defs[i].len;
        fields[i].px_fdc = 0;
    }
    if (PX_create_file(doc, fields, n, path.c_str(), pxfFileTypNonIndexDB) >= 0) {
        std::string data(static_cast<std::size_t>(PX_get_recordsize(doc)), '\0');
        char version[] = "4.0.0", id[] = "P1";
        PX_put_data_alpha(doc, data.data(), 40, version);
        PX_put_data_alpha(doc, data.data() + 40, 80, id);
        PX_put_data_short(doc, data.data() + 120, 2, 1);
        PX_put_data_double(doc, data.data() + 122, 8, 11.0);
        PX_put_data_byte(doc, data.data() + 130, 1, 1);
        PX_put_record(doc, data.data());
        PX_close(doc);
    }
    PX_delete(doc);
}

}  // namespace zub::fuzz
