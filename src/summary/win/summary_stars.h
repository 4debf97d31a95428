#pragma once

#include "core/component.h"
#include "engine/animation/script.h"
#include "models/config/qvr_config.h"

class SummaryStar;
class TextField;

// The row of stars towards the next player level, in stage coordinates. Whenever it is full it plays the level-up
// scene, one level at a time, and brings in the next row.
class SummaryStars : public SpriteComponent {
public:
    // What a coin reward's text begins with, before its amount.
    static constexpr std::string_view COINS = "coins";

    // Where the player stood before the stars that are still to fly in.
    explicit SummaryStars(PlayerRank rank) : m_rank(rank) {}

private:
    // The row at rest, and as it stands during the scene.
    struct RowLayout {
        double pitch;
        double drop;
        double scale;
    };
    static constexpr RowLayout RESTING{60, 0, 0.4};
    static constexpr RowLayout RAISED{100, 100, 0.7};

    void awake() override;
    RowLayout fitted(RowLayout layout) const;
    Point placeOf(int star, const RowLayout& layout) const;
    void buildRow(const RowLayout& layout, double shift);
    void moveRow(const RowLayout& layout, Ease ease);
    SummaryStar* nextFreeStar() const;

    Script levelUp();
    TextField* addRankTitle(int level);
    Script sendOrb(SummaryStar* star);
    void reachNextLevel();
    void explode(double angle);

    PlayerRank m_rank;
    std::vector<SummaryStar*> m_row;
    TextField* m_levelText = nullptr;
};
