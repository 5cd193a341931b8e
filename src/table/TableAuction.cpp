/*
 * Keeps the auction record and a list of calls with their texts. Accept adds to the list only
 * after the record takes the call, so both always hold the same calls.
 */
#include "table/TableAuction.h"

namespace corvane {

void TableAuction::Reset(TSeat dealer) {
    ResetAuction(record_, dealer);
    calls_.clear();
}

bool TableAuction::IsLegal(CallCode call) const {
    return !Complete() && LegalCalls(record_).Contains(call);
}

bool TableAuction::Accept(CallCode call, std::string explanation, std::string meaning) {
    if (!AcceptPlainCall(record_, call, explanation)) return false;
    calls_.push_back({call, std::move(explanation), std::move(meaning)});
    return true;
}

}  // namespace corvane
