#pragma once
#include "platform/report/PreparedReport.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <memory>

// Shows the pages of a prepared report one at a time, on a grey desk with `deadSpace`
// pixels around the page, at a zoom: the page's width, the whole page, or a percentage of
// its real size on the screen.
class ReportViewer : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { PageWidth, WholePage, Percentage };

    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // Shows the first page.
    void setReport(std::shared_ptr<const report::PreparedReport> prepared);
    const report::PreparedReport* report() const { return prepared_.get(); }

    int pageCount() const;
    // 1-based; 0 without pages.
    int currentPage() const { return pageCount() ? page_ + 1 : 0; }
    // Pages outside the report go to the nearest one.
    void gotoPage(int page);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(currentPage() - 1); }
    void nextPage() { gotoPage(currentPage() + 1); }
    void lastPage() { gotoPage(pageCount()); }

    void setZoomMode(ZoomMode mode);
    void setZoomPercent(int percent);
    ZoomMode zoomMode() const { return zoomMode_; }
    // The zoom in force, in percent of the real size.
    double zoomPercent() const;

    int deadSpace() const { return deadSpace_; }
    void setDeadSpace(int pixels);

    QString statusText() const { return status_; }
    // The page as shown (without the desk), for tests and snapshots.
    QImage pageImage() const;

signals:
    void pageChanged(int page);
    void statusChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize pagePixels() const;
    void relayout();
    void setStatus(const QString& text);

    std::shared_ptr<const report::PreparedReport> prepared_;
    int page_ = 0;
    ZoomMode zoomMode_ = ZoomMode::PageWidth;
    int percent_ = 100;
    int deadSpace_ = 30;
    QString status_;
    mutable QImage cache_;  // the current page at the current zoom
    mutable int cachePage_ = -1;
};
