#pragma once
// The printed chart as a PDF: each SVG page drawn by librsvg into a cairo PDF surface, so that
// text is laid out by pango, finds fonts for any script, and stays real, selectable text.
// Both libraries are loaded at run time, the first time a PDF is made: linked in, they would add
// more to every start of the program than a whole report takes.

#include <stdexcept>
#include <string>
#include <vector>

#include "chart/paper.h"

namespace plotmere {

class PdfFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One PDF page of the paper's size for each SVG page, scaled to fill it; `title` is the
// document's. Throws LibraryMissing (chart/shared_library.h) when librsvg or cairo cannot be
// loaded, and PdfFailure when they fail.
std::string PdfChart(const std::vector<std::string>& svgPages, PaperSize paper,
                     const std::string& title);

}  // namespace plotmere
