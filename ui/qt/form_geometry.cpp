#include "ui/qt/form_geometry.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vrel::qt {

namespace {

QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// Keeps the window's outer size the designed one while the frame around it changes. The frame is
// known only once the window system has framed the window, and on X11 the window manager reports
// its extents some time after the first showing (on Wayland the client draws its own frame, once
// it is shown), so the client size is corrected each time the frame is seen to change, as long as
// the window is shown normally at the size it was given: a size the user chose stays.
class FrameFollower : public QObject {
  public:
    FrameFollower(QWidget& window, QRect outer) : QObject(&window), window_(window), outer_(outer) {
        window.move(outer.topLeft());
        window.resize(outer.size());
        given_ = outer.size();
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowStateChange:
                if (!pending_) {
                    pending_ = true;
                    QTimer::singleShot(0, this, [this] { follow(); });
                }
                break;
            default:
                break;
        }
        return false;
    }

  private:
    void follow() {
        pending_ = false;
        // No frame at all is a window not framed yet (or again, when shown after being hidden):
        // once framed, it gets the frame back, and until then its size is left alone.
        const QMargins margins = frameMargins(window_);
        if (margins.isNull() || margins == seen_ || !window_.isVisible())
            return;
        seen_ = margins;
        if (window_.windowState() != Qt::WindowNoState || window_.size() != given_)
            return;
        given_ = outer_.size().shrunkBy(margins);
        window_.resize(given_);
    }

    QWidget& window_;
    QRect outer_;
    QSize given_;
    QMargins seen_;
    bool pending_ = false;
};

}  // namespace

void placeByOuterRect(QWidget& window, QRect outer) {
    new FrameFollower(window, outer);
}

}  // namespace vrel::qt
