/*
 * Draws one report page at a time into a cached image and shows it on a scrollable desk. A change
 * of report, zoom, margin or viewport size goes through relayout, which drops the cache,
 * recomputes the scroll ranges and asks for a repaint; a page change drops the cache and repaints
 * without touching the scroll bars. The image is rendered when painting or a caller next needs it.
 * Page indexes are 0-based inside and 1-based in signals and status text.
 */
#include "platform/report/ReportViewer.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

#include <cmath>

ReportViewer::ReportViewer(QWidget* parent) : QAbstractScrollArea(parent) {
    // paintEvent fills the whole viewport itself, so Qt need not erase it first.
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

ReportViewer::~ReportViewer() = default;

// A null report is accepted: the page count becomes 0, pageChanged carries 0 and the status reads
// 0 of 0. Unlike gotoPage, this emits pageChanged even when the page number stays the same.
void ReportViewer::setReport(std::shared_ptr<const report::PreparedReport> prepared) {
    prepared_ = std::move(prepared);
    page_ = 0;
    cachePage_ = -1;
    relayout();
    verticalScrollBar()->setValue(0);
    emit pageChanged(currentPage());
    setStatus(tr("Página %1 de %2").arg(currentPage()).arg(pageCount()));
}

int ReportViewer::pageCount() const { return prepared_ ? prepared_->pageCount() : 0; }

void ReportViewer::gotoPage(int page) {
    if (!pageCount()) return;
    const int index = std::clamp(page, 1, pageCount()) - 1;
    // Stepping past either end is clamped to the current page and stops here, with no repaint or
    // signal.
    if (index == page_) return;
    page_ = index;
    cachePage_ = -1;
    viewport()->update();
    emit pageChanged(currentPage());
    setStatus(tr("Página %1 de %2").arg(currentPage()).arg(pageCount()));
}

void ReportViewer::setZoomMode(ZoomMode mode) {
    zoomMode_ = mode;
    relayout();
}

void ReportViewer::setZoomPercent(int percent) {
    zoomMode_ = ZoomMode::Percentage;
    percent_ = std::max(1, percent);
    relayout();
}

void ReportViewer::setDeadSpace(int pixels) {
    deadSpace_ = pixels;
    relayout();
}

// The fitting modes divide the viewport space left inside the margins by the page's size at 100 %.
// A 210 mm page at 96 dpi is about 794 pixels wide, so a 457-pixel viewport with 30-pixel margins
// leaves 397 and gives about 50 %. The floor of 1 covers a viewport smaller than its margins.
double ReportViewer::zoomPercent() const {
    if (!prepared_) return percent_;
    const QSizeF mm = prepared_->pageSize;
    const double pxPerMm = logicalDpiX() / 25.4;
    const double width = viewport()->width() - 2.0 * deadSpace_;
    const double height = viewport()->height() - 2.0 * deadSpace_;
    switch (zoomMode_) {
    case ZoomMode::PageWidth:
        return std::max(1.0, 100.0 * width / (mm.width() * pxPerMm));
    case ZoomMode::WholePage:
        return std::max(1.0, 100.0 * std::min(width / (mm.width() * pxPerMm), height / (mm.height() * pxPerMm)));
    case ZoomMode::Percentage:
        break;
    }
    return percent_;
}

QSize ReportViewer::pagePixels() const {
    if (!prepared_) return {};
    const double pxPerMm = logicalDpiX() / 25.4 * zoomPercent() / 100.0;
    return QSize(static_cast<int>(std::lround(prepared_->pageSize.width() * pxPerMm)),
                 static_cast<int>(std::lround(prepared_->pageSize.height() * pxPerMm)));
}

QImage ReportViewer::pageImage() const {
    if (!pageCount()) return {};
    const QSize size = pagePixels();
    // The size stands for the zoom here: another zoom that rounds to the same pixels can reuse the
    // image.
    if (cachePage_ == page_ && cache_.size() == size) return cache_;
    QImage image(size, QImage::Format_RGB32);
    // The image's resolution is scaled with the zoom, so a painter working in physical units fills
    // the resized page. At 96 dpi and 50 % this is 48 dpi, or 1890 dots per metre.
    const double dpi = logicalDpiX() * zoomPercent() / 100.0;
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    prepared_->paintPage(painter, page_);
    painter.end();
    cache_ = image;
    cachePage_ = page_;
    return cache_;
}

void ReportViewer::relayout() {
    cachePage_ = -1;
    const QSize page = pagePixels();
    const QSize desk = page + QSize(2 * deadSpace_, 2 * deadSpace_);
    const QSize view = viewport()->size();
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setPageStep(view.width());
    // The range is the part of the desk that does not fit: a desk 1183 pixels high in a 600-pixel
    // view scrolls from 0 to 583.
    verticalScrollBar()->setRange(0, std::max(0, desk.height() - view.height()));
    horizontalScrollBar()->setRange(0, std::max(0, desk.width() - view.width()));
    viewport()->update();
}

void ReportViewer::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void ReportViewer::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x80, 0x80, 0x80));
    if (!pageCount()) return;
    const QImage image = pageImage();
    // Centres the page but keeps at least the margin on the left. An 800-pixel viewport and a
    // 794-pixel page would centre at 3, so 30 is used; scrolling then shifts the result.
    const int x = std::max(deadSpace_, (viewport()->width() - image.width()) / 2) - horizontalScrollBar()->value();
    const int y = deadSpace_ - verticalScrollBar()->value();
    painter.fillRect(QRect(x + 4, y + 4, image.width(), image.height()), QColor(0x40, 0x40, 0x40));
    painter.drawImage(x, y, image);
}

void ReportViewer::setStatus(const QString& text) {
    if (status_ == text) return;
    // Stored before the signal, so a slot that calls statusText() reads the new text.
    status_ = text;
    emit statusChanged(text);
}
