// rennograf-svg-to-png: renders an SVG drawing to a square PNG of the given
// size, for the icon theme's fixed-size pictures. Used while building.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char* argv[]) {
  // Drawing paths into an image needs no display and no window system.
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  bool sizeOk = false;
  const int size = args.size() == 4 ? args[3].toInt(&sizeOk) : 0;
  if (!sizeOk || size < 1 || size > 4096) {
    QTextStream(stderr) << "Bruk: rennograf-svg-to-png INN.svg UT.png STORLEIK" << Qt::endl;
    return 2;
  }
  QSvgRenderer svg(args[1]);
  if (!svg.isValid()) {
    QTextStream(stderr) << "Kan ikkje lese SVG-fila " << args[1] << Qt::endl;
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter);
  }
  if (!image.save(args[2], "PNG")) {
    QTextStream(stderr) << "Kan ikkje skrive fila " << args[2] << Qt::endl;
    return 1;
  }
  return 0;
}
