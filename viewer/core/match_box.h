// Where a found text is drawn, for the box that marks it: the renderer tells
// a MatchBoxObserver where it drew the match's record, and the observer
// measures the match's part of it with the font the text was drawn in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "render/text_observer.h"
#include "viewer/core/shown_texts.h"
#include "viewer/core/text_search.h"

namespace zuvo {

// The device box of a run of a drawn text: runStart and runEnd are the widths
// of the text before the run and up to its end, width the whole text's,
// height the font's cell height. Turned text gets the upright box around the
// turned run; clipped text the part of it inside the clip.
DeviceRect drawnRunBox(const DrawnText& where, int32_t runStart, int32_t runEnd, int32_t width,
                       int32_t height);

// Set as RenderTarget::textObserver while the match's page is drawn.
class MatchBoxObserver : public TextObserver {
  public:
    // fromAnsi must be the converter the page's texts were searched with.
    MatchBoxObserver(const TextMatch& match, AnsiToUtf8 fromAnsi);

    void textDrawn(DrawingDevice& device, const DrawnText& where, const std::string& text) override;
    void textDrawn(DrawingDevice& device, const DrawnText& where,
                   const std::u16string& text) override;

    // After drawing: the match's box in device units; nothing when its record
    // was not drawn (off the page) or the clip hides all of it.
    const std::optional<DeviceRect>& box() const { return box_; }

  private:
    template <typename Text>
    void measure(DrawingDevice& device, const DrawnText& where, const Text& text, size_t start,
                 size_t end);

    TextMatch match_;
    AnsiToUtf8 fromAnsi_;
    std::optional<DeviceRect> box_;
};

}  // namespace zuvo
