#include "form_geometry.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vrel::ui {

namespace {

// The frame's size is known only after the window system has framed the window, so the client
// size is corrected once, after the first showing, and only for a window shown normally.
class FrameSizeCorrection : public QObject {
  public:
    FrameSizeCorrection(QWidget& window, QSize outer) : QObject(&window), outer_(outer) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { correct(); });
        }
        return false;
    }

  private:
    void correct() {
        auto& window = *static_cast<QWidget*>(parent());
        const QSize frame = window.frameGeometry().size() - window.geometry().size();
        if (window.windowState() == Qt::WindowNoState && !frame.isNull())
            window.resize(outer_ - frame);
        deleteLater();
    }

    QSize outer_;
};

}  // namespace

void placeByOuterRect(QWidget& window, QRect outer) {
    window.move(outer.topLeft());
    window.resize(outer.size());
    new FrameSizeCorrection(window, outer.size());
}

}  // namespace vrel::ui
