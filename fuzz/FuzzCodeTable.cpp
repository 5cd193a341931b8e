// Any bytes as a code table: its lookups must not crash, and the table written back must read
// again to the same entries.
#include "bidding/CodeTables.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CodeTable table = CodeTable::FromText(text);
    table.LargestNumber();
    for (const auto& line : table.Lines()) {
        const std::string_view code = CodeTable::EntryCode(line);
        table.Value(code);
        AlertText(table, code);
        ExplanationText(code, table);
    }
    ExplanationText(text.substr(0, 64), table);
    if (CodeTable::FromText(table.ToText()).Lines() != table.Lines()) std::abort();
    return 0;
}
