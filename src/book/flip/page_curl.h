#pragma once

#include "engine/geometry.h"

#include <vector>

// The shape of a leaf whose bottom corner is being lifted: a straight fold, with all beyond it mirrored over the page.
// The origin is the top left corner of the spread.
struct PageCurl {
    struct Vertex {
        Point position;
        // On the face's picture, from 0 to 1.
        Point textureCoordinates;
    };

    // Convex polygons. The flat part shows the leaf's front, the turned part its back.
    std::vector<Vertex> flat;
    std::vector<Vertex> turned;
};

enum class PageSide { LEFT, RIGHT };

// The leaf of one side with its corner pulled towards `drag`, as far as the paper allows.
PageCurl curlPage(Point bookSize, PageSide side, Point drag);

// How far beyond the book's top and bottom the outer edge of an upright stiff leaf reaches, as a share of the height.
inline constexpr double HARD_LEAF_RISE = 1.0 / 8;

// A stiff leaf standing on the spine, as the first and the last of a book are: from -1, flat on the left page, through
// 0, upright, to 1, flat on the right. Its outer edge seems to grow as it rises, reaching beyond the book's top and
// bottom. It shows one face, all of it, in `flat`: the leaf's left-hand face while it leans left.
PageCurl hardPage(Point bookSize, double lean);
