/*
 * Reads a level's start board, brick layer and spawn odds. The board stays as rows of text: each
 * question about a cell sorts the rows, splits the right one and takes the cell's parts. While a
 * file is read, mapXml checks the sizes that these lookups count on, then gathers names that are
 * no gem into a single warning.
 */
#include "models/level/board_layout.h"

#include "engine/strings.h"
#include "engine/xml/xml_mapper.h"

#include <algorithm>
#include <cctype>
#include <fmt/core.h>

namespace {

std::vector<std::string> cellsOf(const GemBoardRow& row) {
    std::string text = row.gems;
    // Spaces may stand anywhere in a row, even inside a cell. The parameter is unsigned char
    // because isspace is undefined for negative values.
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    return strings::split(text);
}

void noteIfNoGem(std::vector<std::string>& unknown, const std::string& name) {
    // Each unknown name is kept once, in the order of first appearance.
    if (!GemIds::find(name) && std::ranges::count(unknown, name) == 0)
        unknown.push_back(name);
}

// The game deals them as blue gems, as it always has; the file's maker should hear of it.
void warnOfUnknownNames(const XmlMapper& xml, std::string_view where, const std::vector<std::string>& unknown) {
    if (unknown.empty())
        return;
    std::vector<std::string> quoted;
    for (const std::string& name : unknown)
        quoted.push_back(fmt::format("\"{}\"", name));
    xml.warn(fmt::format("{} deal blue gems for what names no gem: {}", where, strings::join(quoted, ", ")));
}

} // namespace

void GemBoardRow::mapXml(XmlMapper& xml) {
    xml.attribute("index", index);
    xml.attribute("gems", gems);
    // Longer rows pass. A shorter one would make the subtraction in cellText wrap below zero.
    xml.require(cellsOf(*this).size() >= BOARD_SIZE, "a board row needs seven cells");
}

std::vector<std::string> GemBoard::cellText(int column, int line) const {
    std::vector<GemBoardRow> bottomFirst = rows;
    std::ranges::stable_sort(bottomFirst, std::greater{}, &GemBoardRow::index);
    // In a row of nine cells, column 0 reads cell 9 - 7 + 0 = 2.
    const std::vector<std::string> cells = cellsOf(bottomFirst.at(line));
    // A row that is too long loses its leading cells.
    return strings::split(cells.at(cells.size() - BOARD_SIZE + column), '@');
}

StartCell GemBoard::cell(int column, int line) const {
    const std::vector<std::string> parts = cellText(column, line);
    const bool locked = parts[0] == LOCKED;
    // A locked cell names no gem, so its kind is RANDOM. The text after "@" is passed on as it
    // stands, or empty when there is none.
    return {locked ? GemIds::RANDOM : GemIds::getGemId(parts[0]), locked, parts.size() > 1 ? parts[1] : ""};
}

void GemBoard::mapXml(XmlMapper& xml) {
    xml.list("GemBoardRow", rows);
    xml.require(rows.size() >= BOARD_SIZE, "a board needs seven rows");
    if (!xml.reading())
        return;
    std::vector<std::string> unknown;
    // This must follow the row count check, because cellText throws for a line that has no row.
    for (int line = 0; line < BOARD_SIZE; ++line)
        for (int column = 0; column < BOARD_SIZE; ++column)
            if (const std::string name = cellText(column, line).front(); name != LOCKED)
                noteIfNoGem(unknown, name);
    warnOfUnknownNames(xml, "the start board's cells", unknown);
}

int BrickLayer::hits(int column, int line) const {
    const size_t index = line * BOARD_SIZE + column;
    return index < data.size() ? strings::toInt(data[index]) : 0;
}

bool BrickLayer::hasBricks() const {
    // Entries are compared as text, so nothing but exactly "1" or "2" counts as a brick here.
    return std::ranges::any_of(data, [](const std::string& entry) { return entry == "1" || entry == "2"; });
}

void BrickLayer::mapXml(XmlMapper& xml) {
    xml.attribute("data", data);
}

void GemOdd::mapXml(XmlMapper& xml) {
    xml.attribute("type", type);
    xml.attribute("odds", odds);
    xml.attribute("specialGem", specialGem);
    // A weight equal to MOST_ODDS still passes.
    xml.require(odds <= MOST_ODDS,
                fmt::format("odds=\"{}\" weighs a gem above the most a level may ({})", odds, MOST_ODDS));
}

void SpawnOdds::mapXml(XmlMapper& xml) {
    xml.list("GemOdd", gems);
    if (!xml.reading())
        return;
    std::vector<std::string> unknown;
    for (const GemOdd& row : gems) {
        noteIfNoGem(unknown, row.type);
        // specialGem may be left empty without a warning; an empty type is reported like any
        // unknown name.
        if (!row.specialGem.empty())
            noteIfNoGem(unknown, row.specialGem);
    }
    warnOfUnknownNames(xml, "the spawn odds", unknown);
}
