#include "gui/eventlog/tviewlogdlg.h"

#include "ui_tviewlogdlg.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>
#include <utility>

namespace wl {

namespace {

// Where the columns after the first begin, in dialog units, and the dialog
// font's horizontal base unit that turns them into pixels.
constexpr std::array kTabStopsDlu{42, 82, 112, 170};
constexpr int kBaseUnitX = 6;

// Draws a row's tab-separated fields in columns that begin at the list's tab
// stops. A field too long for its column is shortened with an ellipsis rather
// than pushing the rest of its row out of line; the last field runs to the edge.
class TabStopDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QStringList fields = opt.text.split(u'\t');
        opt.text.clear();
        const QStyle* style = opt.widget != nullptr ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

        // Fields past the last stop share the last column.
        const auto columns = static_cast<qsizetype>(kTabStopsDlu.size()) + 1;
        if (fields.size() > columns)
            fields[columns - 1] = fields.mid(columns - 1).join(u' ');
        fields.resize(std::min(fields.size(), columns));

        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        const QPalette::ColorGroup group =
            (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        const QPalette::ColorRole role =
            (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, role));
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const int left = i == 0 ? 0 : StopPixels(i - 1);
            const int right = i + 1 == fields.size() ? area.width() : StopPixels(i) - kGap;
            const QRect cell(area.left() + left, area.top(), std::max(0, right - left),
                             area.height());
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              opt.fontMetrics.elidedText(fields[i], Qt::ElideRight, cell.width()));
        }
        painter->restore();
    }

private:
    static constexpr int kGap = 3;

    static int StopPixels(qsizetype stop) {
        return kTabStopsDlu[static_cast<std::size_t>(stop)] * kBaseUnitX / 4;
    }
};

} // namespace

TViewLogDlg::TViewLogDlg(QWidget* parent, const TListBoxData& rows)
    : TDialog(parent), ui_(std::make_unique<Ui::TViewLogDlg>()) {
    ui_->setupUi(this);
    FinishSetup();
    QListWidget& list = *ui_->logList;
    list.setItemDelegate(new TabStopDelegate(&list));
    list.setSortingEnabled(false);
    // Every row is one line high, so a long log fills and scrolls quickly.
    list.setUniformItemSizes(true);
    list.addItems(rows.Strings());
    // The log is only shown: no row stands out until the user moves in the list.
    list.setCurrentRow(-1);
    list.clearSelection();
    ui_->okButton->setFocus();
    connect(ui_->wordsButton, &QPushButton::clicked, this, [this] {
        if (showWords_)
            showWords_();
    });
}

TViewLogDlg::~TViewLogDlg() = default;

QListWidget& TViewLogDlg::LogList() {
    return *ui_->logList;
}

void TViewLogDlg::OnWords(std::function<void()> showWords) {
    showWords_ = std::move(showWords);
}

} // namespace wl
