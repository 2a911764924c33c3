#include "chart/svg_writer.h"

#include <charconv>
#include <cmath>

#include "chart/xml_text.h"

namespace plotmere {

std::string Millimetres(double value) {
  double rounded = std::round(value * 100) / 100;
  if (rounded == 0) rounded = 0;  // no "-0"
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 2);
  std::string number(text, result.ptr);
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number;
}

SvgWriter::SvgWriter(double width, double height, std::string_view title) {
  const std::string w = Millimetres(width);
  const std::string h = Millimetres(height);
  svg_ =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + " " + h +
      "\" font-family=\"sans-serif\">\n<title>" + XmlText(title) + "</title>\n";
  Rect(0, 0, width, height, "#fff");
}

void SvgWriter::Rect(double x, double y, double width, double height, std::string_view fill) {
  svg_ += "<rect x=\"" + Millimetres(x) + "\" y=\"" + Millimetres(y) + "\" width=\"" +
          Millimetres(width) + "\" height=\"" + Millimetres(height) + "\" fill=\"";
  svg_ += fill;
  svg_ += "\"/>\n";
}

void SvgWriter::Line(double x1, double y1, double x2, double y2, std::string_view stroke,
                     double width, std::string_view dashes) {
  svg_ += "<line x1=\"" + Millimetres(x1) + "\" y1=\"" + Millimetres(y1) + "\" x2=\"" +
          Millimetres(x2) + "\" y2=\"" + Millimetres(y2) + "\" stroke=\"";
  svg_ += stroke;
  svg_ += "\" stroke-width=\"" + Millimetres(width) + "\"";
  if (!dashes.empty()) {
    svg_ += " stroke-dasharray=\"";
    svg_ += dashes;
    svg_ += "\"";
  }
  svg_ += "/>\n";
}

void SvgWriter::Diamond(double cx, double cy, double half, std::string_view fill) {
  svg_ += "<polygon points=\"" + Millimetres(cx) + "," + Millimetres(cy - half) + " " +
          Millimetres(cx + half) + "," + Millimetres(cy) + " " + Millimetres(cx) + "," +
          Millimetres(cy + half) + " " + Millimetres(cx - half) + "," + Millimetres(cy) +
          "\" fill=\"";
  svg_ += fill;
  svg_ += "\" stroke=\"#fff\" stroke-width=\"0.3\"/>\n";
}

void SvgWriter::Text(double x, double y, std::string_view text, const TextStyle& style) {
  svg_ += "<text x=\"" + Millimetres(x) + "\" y=\"" + Millimetres(y) + "\" font-size=\"" +
          Millimetres(style.size) + "\" fill=\"";
  svg_ += style.fill;
  svg_ += "\"";
  if (style.anchor != "start") {
    svg_ += " text-anchor=\"";
    svg_ += style.anchor;
    svg_ += "\"";
  }
  if (style.bold) svg_ += " font-weight=\"bold\"";
  if (style.italic) svg_ += " font-style=\"italic\"";
  svg_ += ">" + XmlText(text) + "</text>\n";
}

void SvgWriter::BeginClip(double x, double y, double width, double height) {
  svg_ += "<clipPath id=\"clip\"><rect x=\"" + Millimetres(x) + "\" y=\"" + Millimetres(y) +
          "\" width=\"" + Millimetres(width) + "\" height=\"" + Millimetres(height) +
          "\"/></clipPath>\n<g clip-path=\"url(#clip)\">\n";
}

void SvgWriter::EndClip() {
  svg_ += "</g>\n";
}

std::string SvgWriter::Finish() {
  return std::move(svg_) + "</svg>\n";
}

}  // namespace plotmere
