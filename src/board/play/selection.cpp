/*
 * Remembers the selected gem and shows two marks at its cell. The two are separate states:
 * hideMarks leaves the gem selected, while reaches needs both a selection and a visible mark.
 */
#include "board/play/selection.h"

#include "board/gem.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/movie_clip.h"
#include "services/board_geometry.h"
#include "services/level.h"

namespace {

constexpr double MARK_SCALE = 1.2;
constexpr int MARK_PIVOT_DROP = 3;
constexpr int FRAME_PIVOT_RISE = 14;
// Standing a pixel higher, the marks are sorted behind their gem.
constexpr int MARK_RISE = 1;

} // namespace

Selection::Selection(SpriteContainer& layer) {
    setupSelectedMark(layer);
}

void Selection::setupSelectedMark(SpriteContainer& layer) {
    m_selectedMark = keep(layer.add<Image>(Level::assets().getTexture("ui_gem_selected")));
    m_selectedMarkOver = keep(layer.add<MovieClip>(Level::assets().getTextures("ui_gemselected_square_")));
    // The first mark hangs near its middle and the second near its lower edge, so that both can
    // share one position in showMarks.
    m_selectedMark->setPivot(m_selectedMark->width() / 2 - Gem::PIVOT_X_OFFSET,
                             m_selectedMark->height() / 2 + MARK_PIVOT_DROP - Gem::PIVOT_Y_OFFSET);
    m_selectedMarkOver->setPivot(m_selectedMarkOver->width() / 2 - Gem::PIVOT_X_OFFSET,
                                 m_selectedMarkOver->height() - FRAME_PIVOT_RISE - Gem::PIVOT_Y_OFFSET);
    m_selectedMark->setScale(MARK_SCALE);
    m_selectedMarkOver->setScale(MARK_SCALE);
    m_selectedMark->touchable = m_selectedMarkOver->touchable = false;
    // A movie clip plays only while a juggler advances it.
    Level::juggler().add(m_selectedMarkOver);
    hideMarks();
}

void Selection::select(Gem& gem) {
    m_gemSelected = &gem;
    showMarks(gem);
}

void Selection::clear() {
    m_gemSelected = nullptr;
    hideMarks();
}

// A selection of another gem is left alone.
void Selection::release(const Gem& gem) {
    if (m_gemSelected == &gem)
        clear();
}

void Selection::showMarks(const Gem& gem) {
    // Placed by the cell, not by the gem's own position, so a gem still on its way does not pull
    // the marks off the grid.
    m_selectedMark->setPosition(gem.cellCenter() - Point{0, MARK_RISE});
    m_selectedMarkOver->setPosition(m_selectedMark->position());
    m_selectedMark->visible = m_selectedMarkOver->visible = true;
}

void Selection::hideMarks() {
    m_selectedMark->visible = m_selectedMarkOver->visible = false;
}

// The extra pixel makes up for the raised mark. With a shift of 40, a gem 40 below the cell's
// centre is 41 from the mark and counts; one 40 across and 40 down is about 57 away and does not.
bool Selection::reaches(const Gem& gem) const {
    return m_gemSelected && m_selectedMark->visible &&
           distance(m_selectedMark->position(), gem.position()) <= BoardGeometry::TABLE_SHIFT() + MARK_RISE;
}
