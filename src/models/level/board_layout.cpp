#include "models/level/board_layout.h"

#include "engine/strings.h"
#include "engine/xml/xml_mapper.h"

#include <algorithm>
#include <cctype>

namespace {

std::vector<std::string> cellsOf(const GemBoardRow& row) {
    std::string text = row.gems;
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    return strings::split(text);
}

} // namespace

void GemBoardRow::mapXml(XmlMapper& xml) {
    xml.attribute("index", index);
    xml.attribute("gems", gems);
    xml.require(cellsOf(*this).size() >= BOARD_SIZE, "a board row needs seven cells");
}

StartCell GemBoard::cell(int column, int line) const {
    std::vector<GemBoardRow> bottomFirst = rows;
    std::ranges::stable_sort(bottomFirst, std::greater{}, &GemBoardRow::index);
    const std::vector<std::string> cells = cellsOf(bottomFirst.at(line));
    // A row that is too long loses its leading cells.
    const std::vector<std::string> parts = strings::split(cells.at(cells.size() - BOARD_SIZE + column), '@');

    const bool locked = parts[0] == "locked";
    return {locked ? GemIds::RANDOM : GemIds::getGemId(parts[0]), locked, parts.size() > 1 ? parts[1] : ""};
}

void GemBoard::mapXml(XmlMapper& xml) {
    xml.list("GemBoardRow", rows);
    xml.require(rows.size() >= BOARD_SIZE, "a board needs seven rows");
}

int BrickLayer::hits(int column, int line) const {
    const size_t index = line * BOARD_SIZE + column;
    return index < data.size() ? strings::toInt(data[index]) : 0;
}

bool BrickLayer::hasBricks() const {
    return std::ranges::any_of(data, [](const std::string& entry) { return entry == "1" || entry == "2"; });
}

void BrickLayer::mapXml(XmlMapper& xml) {
    xml.attribute("data", data);
}

void GemOdd::mapXml(XmlMapper& xml) {
    xml.attribute("type", type);
    xml.attribute("odds", odds);
    xml.attribute("specialGem", specialGem);
}

void SpawnOdds::mapXml(XmlMapper& xml) {
    xml.list("GemOdd", gems);
}
