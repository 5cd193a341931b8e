/*
 * Turns a deal file of any kind the program reads into hand-file lines, and writes hand files out
 * as PBN copies. OpenDealFile picks the kind from the extension, reads the text and clears away an
 * earlier ".ini" conversion. It then routes the split lines through ConvertDealLines to the PBN,
 * LIN or CBF importer, while hand files pass through unchanged. CopyToPbn pairs PbnPathOf, which
 * never reuses a taken name, with an atomic write of the exported text.
 */
#include "files/DealFile.h"

#include "files/CbfImport.h"
#include "files/LinImport.h"
#include "files/PbnExport.h"
#include "files/PbnImport.h"
#include "platform/FileIo.h"
#include "platform/FileTimes.h"
#include "platform/Trash.h"

#include <filesystem>
#include <system_error>

namespace corvane {

DealFileKind DealFileKindOf(std::string_view path) {
    // Only the last extension counts, compared upper-cased, so "deals.Pbn" is PBN and
    // "deals.pbn.bak" is Unknown.
    const std::string extension = UpperCase(std::filesystem::path(std::string(path)).extension().string());
    if (extension == ".INI" || extension == ".TXT") return DealFileKind::Ini;
    if (extension == ".PBN") return DealFileKind::Pbn;
    if (extension == ".LIN") return DealFileKind::Lin;
    if (extension == ".CBF") return DealFileKind::Cbf;
    return DealFileKind::Unknown;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
    // Calls the overload that takes a line-length limit, with npos as the limit.
    return SplitTextLines(text, std::string_view::npos);
}

DealFileImport ConvertDealLines(DealFileKind kind, const std::vector<std::string>& lines,
                                std::string_view eventDate) {
    switch (kind) {
    case DealFileKind::Pbn: return ImportPbn(lines);
    case DealFileKind::Lin: return ImportLin(lines, eventDate);
    case DealFileKind::Cbf: return ImportCbf(lines);
    case DealFileKind::Unknown: return DealFileImport{lines, {std::string(UnknownDealFileMessage)}};
    case DealFileKind::Ini: break;
    }
    return DealFileImport{lines, {}};
}

OpenedDealFile OpenDealFile(const std::string& path) {
    OpenedDealFile opened;
    opened.kind = DealFileKindOf(path);
    // Computed before reading, so even a missing or unreadable file reports where its hand file
    // would go. For a ".txt" hand file this is a different name from the one opened.
    opened.iniPath = std::filesystem::path(path).replace_extension(".ini").string();
    std::string text;
    switch (platform::ReadWholeFile(path, text, opened.error)) {
    case platform::ReadOutcome::Missing: return opened;
    case platform::ReadOutcome::Failed: return opened;
    case platform::ReadOutcome::Read: break;
    }
    // Only converted kinds clear an earlier conversion. Hand files and unknown kinds are read as
    // they are.
    const bool converts = opened.kind == DealFileKind::Pbn || opened.kind == DealFileKind::Lin ||
                          opened.kind == DealFileKind::Cbf;
    std::error_code ec;
    if (converts && std::filesystem::exists(opened.iniPath, ec)) {
        const std::string trashError = platform::MoveToTrash(opened.iniPath);
        if (!trashError.empty()) {
            // The trash message comes first. If the earlier conversion cannot be read either, the
            // original kind is kept with no lines, and error holds what that read reported.
            opened.messages.push_back(trashError);
            std::string iniText;
            if (platform::ReadWholeFile(opened.iniPath, iniText, opened.error) == platform::ReadOutcome::Read) {
                opened.kind = DealFileKind::Ini;
                opened.lines = SplitTextLines(iniText);
            }
            return opened;
        }
    }
    std::string eventDate;
    if (opened.kind == DealFileKind::Lin) {
        const auto fromName = EventDateFromFileName(std::filesystem::path(path).filename().string());
        // A date found in the LIN file's name wins; otherwise the file's modification date is
        // used.
        eventDate = fromName ? *fromName : platform::FileModifiedDate(path);
    }
    DealFileImport converted = ConvertDealLines(opened.kind, SplitTextLines(text), eventDate);
    opened.lines = std::move(converted.lines);
    opened.messages = std::move(converted.messages);
    opened.unlistedTags = converted.unlistedTags;
    return opened;
}

std::string PbnPathOf(const std::string& handFilePath) {
    const std::filesystem::path plain = std::filesystem::path(handFilePath).replace_extension(".pbn");
    std::filesystem::path path = plain;
    std::error_code ec;
    // symlink_status makes a broken link count as a taken name too. Example: "club.ini" gives
    // "club.pbn", then "club (2).pbn", "club (3).pbn", until one is free.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(path, ec)); ++n) {
        path = plain.parent_path() / (plain.stem().string() + " (" + std::to_string(n) + ").pbn");
    }
    return path.string();
}

PbnCopy CopyToPbn(const TBiggerINIFile& handFile, int board, bool justThisDeal) {
    PbnCopy copy;
    copy.path = PbnPathOf(handFile.Path());
    // Without justThisDeal, -1 is passed to ExportPbnText in place of the board.
    const std::string error = platform::WriteFileAtomically(copy.path, ExportPbnText(handFile, justThisDeal ? board : -1));
    copy.written = error.empty();
    // A failed write is said as such, never as a copy made.
    copy.message = copy.written ? std::string(justThisDeal ? DealCopiedMessage : EntireFileCopiedMessage) + copy.path : error;
    return copy;
}

}  // namespace corvane
