#include "chart/pdf_chart.h"

#include <cstdint>
#include <memory>

#include "chart/shared_library.h"

namespace plotmere {

namespace {

// The few parts of cairo's and librsvg's C interfaces used here, as their headers declare them.
struct CairoSurface;
struct CairoContext;
struct RsvgHandle;
struct GError {
  std::uint32_t domain;
  int code;
  char* message;
};
struct RsvgRectangle {
  double x, y, width, height;
};
using CairoStatus = int;  // cairo_status_t
constexpr CairoStatus kCairoSuccess = 0;
constexpr int kPdfMetadataTitle = 0;  // CAIRO_PDF_METADATA_TITLE
using CairoWrite = CairoStatus(void* closure, const unsigned char* data, unsigned int length);
constexpr CairoStatus kCairoWriteError = 11;  // CAIRO_STATUS_WRITE_ERROR

// The functions used, found when the libraries load; members are set up in this order.
struct Renderer {
  SharedLibrary cairo{"libcairo.so.2", "libcairo2"};
  SharedLibrary rsvg{"librsvg-2.so.2", "librsvg2-2"};

  CairoSurface* (*pdfSurface)(CairoWrite*, void*, double, double) =
      cairo.Find<CairoSurface*(CairoWrite*, void*, double, double)>(
          "cairo_pdf_surface_create_for_stream");
  void (*setMetadata)(CairoSurface*, int, const char*) =
      cairo.Find<void(CairoSurface*, int, const char*)>("cairo_pdf_surface_set_metadata");
  void (*surfaceFinish)(CairoSurface*) = cairo.Find<void(CairoSurface*)>("cairo_surface_finish");
  CairoStatus (*surfaceStatus)(CairoSurface*) =
      cairo.Find<CairoStatus(CairoSurface*)>("cairo_surface_status");
  void (*surfaceDestroy)(CairoSurface*) = cairo.Find<void(CairoSurface*)>("cairo_surface_destroy");
  CairoContext* (*create)(CairoSurface*) = cairo.Find<CairoContext*(CairoSurface*)>("cairo_create");
  void (*showPage)(CairoContext*) = cairo.Find<void(CairoContext*)>("cairo_show_page");
  CairoStatus (*status)(CairoContext*) = cairo.Find<CairoStatus(CairoContext*)>("cairo_status");
  void (*destroy)(CairoContext*) = cairo.Find<void(CairoContext*)>("cairo_destroy");
  const char* (*statusText)(CairoStatus) =
      cairo.Find<const char*(CairoStatus)>("cairo_status_to_string");
  RsvgHandle* (*handleFromData)(const unsigned char*, std::size_t, GError**) =
      rsvg.Find<RsvgHandle*(const unsigned char*, std::size_t, GError**)>(
          "rsvg_handle_new_from_data");
  int (*renderDocument)(RsvgHandle*, CairoContext*, const RsvgRectangle*, GError**) =
      rsvg.Find<int(RsvgHandle*, CairoContext*, const RsvgRectangle*, GError**)>(
          "rsvg_handle_render_document");
  // GLib's, found through librsvg, which loads it.
  void (*objectUnref)(void*) = rsvg.Find<void(void*)>("g_object_unref");
  void (*errorFree)(GError*) = rsvg.Find<void(GError*)>("g_error_free");
};

// Loaded once, on first use, and kept: a failed load is tried again by the next call.
const Renderer& TheRenderer() {
  static const Renderer renderer;
  return renderer;
}

CairoStatus AppendTo(void* closure, const unsigned char* data, unsigned int length) {
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return kCairoSuccess;
  } catch (const std::bad_alloc&) {
    return kCairoWriteError;
  }
}

// librsvg's error, taken and freed.
[[noreturn]] void FailWith(const Renderer& renderer, GError* error, const std::string& what) {
  const std::string message = error != nullptr && error->message != nullptr ? error->message : "";
  if (error != nullptr) renderer.errorFree(error);
  throw PdfFailure(what + (message.empty() ? "" : ": " + message));
}

}  // namespace

std::string PdfChart(const std::vector<std::string>& svgPages, PaperSize paper,
                     const std::string& title) {
  const Renderer& renderer = TheRenderer();
  const double width = paper.width * kPointsPerMillimetre;
  const double height = paper.height * kPointsPerMillimetre;
  std::string pdf;
  const std::unique_ptr<CairoSurface, void (*)(CairoSurface*)> surface(
      renderer.pdfSurface(&AppendTo, &pdf, width, height), renderer.surfaceDestroy);
  renderer.setMetadata(surface.get(), kPdfMetadataTitle, title.c_str());
  const std::unique_ptr<CairoContext, void (*)(CairoContext*)> context(
      renderer.create(surface.get()), renderer.destroy);
  for (const std::string& svg : svgPages) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> page(
        renderer.handleFromData(reinterpret_cast<const unsigned char*>(svg.data()), svg.size(),
                                &error),
        renderer.objectUnref);
    if (!page) FailWith(renderer, error, "librsvg cannot read the chart");
    const RsvgRectangle viewport{0, 0, width, height};
    if (renderer.renderDocument(page.get(), context.get(), &viewport, &error) == 0) {
      FailWith(renderer, error, "librsvg cannot draw the chart");
    }
    renderer.showPage(context.get());
  }
  renderer.surfaceFinish(surface.get());
  CairoStatus status = renderer.status(context.get());
  if (status == kCairoSuccess) status = renderer.surfaceStatus(surface.get());
  if (status != kCairoSuccess) {
    throw PdfFailure(std::string("cairo cannot write the PDF: ") + renderer.statusText(status));
  }
  return pdf;
}

}  // namespace plotmere
