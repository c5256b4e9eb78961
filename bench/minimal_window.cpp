// The floor for Wordlark's start-up: a Qt Widgets program that opens one empty main window
// of the same size and place as Wordlark's on the same working directory, its menu bar empty.
#include <QApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar();
    // Wordlark's window is its picture plus its menu bar. An empty bar asks for no height, so
    // the height is taken from a bar with one title, as Wordlark's has.
    const QSize picture = QImageReader(QStringLiteral("wordlark.bmp")).size();
    if (!picture.isValid())
        return 1;
    QMenuBar titled;
    titled.addMenu(QStringLiteral("&File"));
    const QSize size(picture.width(), picture.height() + titled.sizeHint().height());
    window.setFixedSize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window.move(area.x() + (area.width() - size.width()) / 2,
                    area.y() + (area.height() - size.height()) / 2);
    }
    window.show();
    return app.exec();
}
