// What one page may ask of the device. Records come from files and can hold
// any float: without bounds a single line or border may ask a device for a
// pen a million pixels wide, or a shape for coordinates beyond its range.
// Every record is held to these bounds before it reaches the device:
//
// - positions lie in a box around the page that reaches one page diagonal
//   beyond each edge; a line is cut where it leaves that box, keeping its
//   direction, and corners of boxes are moved onto its edges;
// - pen and border widths and font sizes are at most the page's diagonal;
// - a shape that lies wholly outside the page (the part of the device a
//   page's picture occupies) is not drawn.
//
// A pen no wider than the diagonal reaches less than a diagonal beyond its
// shape, so moving a position from beyond the box onto its edge changes
// nothing on the page. Real pages lie far inside these bounds and are drawn
// exactly as without them.
#pragma once

#include <initializer_list>

#include "format/paper.h"
#include "render/device_mapping.h"

namespace zuvo {

// A box in device units, edges included; left <= right and top <= bottom.
struct DeviceBounds {
    double left = 0, top = 0, right = 0, bottom = 0;
};

class PageLimits {
  public:
    PageLimits() = default;
    // The page of the given size in inches, as the mapping puts it on the device.
    PageLimits(const PageSize& page, const DeviceMapping& mapping);

    // Page positions in inches held to the box around the page.
    double x(double inches) const;
    double y(double inches) const;
    // The part of the segment inside the box around the page, in inches;
    // false when no part of it is. A segment inside is left exactly as it is.
    bool clipSegment(double& x1, double& y1, double& x2, double& y2) const;
    // A horizontal extent in inches held to the width of that box, whatever
    // its sign.
    double across(double inches) const;
    // A pen or border width or a font size in points, held to the page's
    // diagonal (in points) whatever its sign.
    double points(double points) const;

    // The page in device units.
    const DeviceBounds& page() const { return page_; }
    // Whether a device box whose corners are given in any order, grown by
    // reach on every side, meets the page.
    bool reachesPage(double x1, double y1, double x2, double y2, double reach = 0) const;

  private:
    double width_ = 0, height_ = 0, diagonal_ = 0;  // inches
    DeviceBounds page_;
};

// True when every value is a number: not NaN and not infinite. A record with
// any other value has no place or size to draw at and is skipped whole.
bool allFinite(std::initializer_list<double> values);

}  // namespace zuvo
