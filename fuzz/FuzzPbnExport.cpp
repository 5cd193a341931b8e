// Any bytes as a hand file written as PBN, the whole file and each board alone: the writer must
// not crash on whatever a hand file holds, and what it writes must read as PBN again.
#include "files/BridgeINI.h"
#include "files/DealFile.h"
#include "files/PbnExport.h"
#include "files/PbnImport.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    TBridgeINI hands("/nonexistent-folder/fuzz.ini");
    hands.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    ImportPbn(SplitTextLines(ExportPbnText(hands)));
    int boards = 0;
    for (const int board : hands.Boards()) {
        if (++boards > 8) break;
        ImportPbn(SplitTextLines(ExportPbnText(hands, board)));
    }
    return 0;
}
