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
