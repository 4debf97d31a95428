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

Selection::Selection(SpriteContainer& layer)
    : m_mark(keep(layer.add<Image>(Level::assets().getTexture("ui_gem_selected")))),
      m_frame(keep(layer.add<MovieClip>(Level::assets().getTextures("ui_gemselected_square_")))) {
    m_mark->setPivot(m_mark->width() / 2 - Gem::PIVOT_X_OFFSET,
                     m_mark->height() / 2 + MARK_PIVOT_DROP - Gem::PIVOT_Y_OFFSET);
    m_frame->setPivot(m_frame->width() / 2 - Gem::PIVOT_X_OFFSET,
                      m_frame->height() - FRAME_PIVOT_RISE - Gem::PIVOT_Y_OFFSET);
    m_mark->setScale(MARK_SCALE);
    m_frame->setScale(MARK_SCALE);
    m_mark->touchable = m_frame->touchable = false;
    Level::juggler().add(m_frame);
    hideMarks();
}

void Selection::select(Gem& gem) {
    m_gem = &gem;
    showMarks(gem);
}

void Selection::clear() {
    m_gem = nullptr;
    hideMarks();
}

void Selection::release(const Gem& gem) {
    if (m_gem == &gem)
        clear();
}

void Selection::showMarks(const Gem& gem) {
    m_mark->setPosition(gem.cellCenter() - Point{0, MARK_RISE});
    m_frame->setPosition(m_mark->position());
    m_mark->visible = m_frame->visible = true;
}

void Selection::hideMarks() {
    m_mark->visible = m_frame->visible = false;
}

bool Selection::reaches(const Gem& gem) const {
    return m_gem && m_mark->visible &&
           distance(m_mark->position(), gem.position()) <= BoardGeometry::TABLE_SHIFT() + MARK_RISE;
}
