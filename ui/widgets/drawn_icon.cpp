/*
 * Renders an icon from a drawing function on demand and keeps the pixmaps it makes. Painting and
 * pixmap requests both end in the engine's pixmap method, which looks in the cache before it
 * draws. Disabled and selected pictures are derived from the normal one, which is thereby cached
 * too.
 */
#include "ui/widgets/drawn_icon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <utility>

namespace sorvane::ui {

namespace {

class DrawnIconEngine : public QIconEngine {
 public:
  DrawnIconEngine(IconDrawing draw, double units, QList<int> sizes)
      : draw_(std::move(draw)), units_(units), sizes_(std::move(sizes)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // The mode fits in the low 8 bits, below the height; the state is left out because the drawing
    // function never receives it.
    const quint64 key = (quint64(size.width()) << 32) | (quint64(size.height()) << 8) | mode;
    if (const auto cached = cache_.constFind(key); cached != cache_.constEnd()) return *cached;
    QPixmap drawn;
    if (mode == QIcon::Disabled || mode == QIcon::Selected) {
      // The style greys a disabled picture, as it does for any icon made of pixmaps.
      QStyleOption option;
      option.palette = QApplication::palette();
      drawn = QApplication::style()->generatedIconPixmap(mode, pixmap(size, QIcon::Normal, state),
                                                         &option);
    } else {
      drawn = QPixmap(size);
      // A new pixmap's contents are undefined until filled.
      drawn.fill(Qt::transparent);
      QPainter p(&drawn);
      p.setRenderHint(QPainter::Antialiasing);
      // With 16 units, a 32-pixel side scales by 2.
      p.scale(size.width() / units_, size.height() / units_);
      draw_(p);
    }
    cache_.insert(key, drawn);
    return drawn;
  }

  // A request for 48 by 24 yields 24 by 24, keeping the picture square.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = qMin(size.width(), size.height());
    return {side, side};
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> out;
    for (int side : sizes_) out << QSize(side, side);
    return out;
  }

  // The copy starts with an empty cache.
  QIconEngine* clone() const override { return new DrawnIconEngine(draw_, units_, sizes_); }

 private:
  IconDrawing draw_;
  double units_;
  QList<int> sizes_;
  QHash<quint64, QPixmap> cache_;
};

}  // namespace

QIcon DrawnIcon(IconDrawing draw, double units, const QList<int>& sizes) {
  // QIcon takes ownership of the engine.
  return QIcon(new DrawnIconEngine(std::move(draw), units, sizes));
}

}  // namespace sorvane::ui
