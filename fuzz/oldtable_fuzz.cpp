// Joint tables of older program versions: any file is told apart by its content
// (dBase, Paradox, our own format, none; of none, what its header claims is held
// against it) and read record by record as the conversion reads it. A file that cannot be read raises EDatabaseError; nothing else may happen.
//
// The seeds are written by this program itself into its corpus folder (the first
// argument that is a folder): a dBase and a Paradox joint table of an older version.
#include "fuzzkit.h"
#include "oldtableseeds.h"
#include "model/oldtable.h"
#include "model/table.h"

#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    for (int i = 1; i < *argc; ++i) {
        std::error_code ec;
        const std::string arg = (*argv)[i];
        if (arg.starts_with("-") || !std::filesystem::is_directory(arg, ec))
            continue;
        zub::fuzz::writeDbaseSeed(arg + "/seed-old.zdb");
        zub::fuzz::writeParadoxSeed(arg + "/seed-old.db");
        break;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zub::fuzz::keepInput(data, size);
    const std::string path = zub::fuzz::writeScratch("old.zdb", zub::fuzz::asText(data, size));
    const TOldTableKind kind = DetectOldTableKind(path);
    if (kind == TOldTableKind::None) {
        // A file of no kind may still carry a table's marks: what its header claims is
        // held against the file, and said.
        (void)OldTableHeaderFault(path);
        return 0;
    }
    TTable own;
    try {
        auto reader = OpenOldTable(path, kind, own);
        const int count = reader->RecordCount();
        TOldRecord record;
        for (int i = 0; i < count && i < 10000; ++i) {
            record.Clear();
            if (reader->Read(i, record))
                (void)record.AsString("JOINT_ID");
        }
    } catch (const EDatabaseError&) {
    }
    own.Close();
    return 0;
}
