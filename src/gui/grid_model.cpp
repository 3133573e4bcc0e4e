/*
 * Presents a data-aware grid to Qt's table views without keeping any cell data of its own. Each
 * count, text, colour and title is read from the grid or its query at the moment the view asks.
 * The query's events, received through one subscription, decide whether a cursor signal, a one-row
 * repaint or a full reset follows. That subscription is dropped before another is taken and again
 * on destruction, because its callback captures this object.
 */
#include "gui/grid_model.h"

#include "gui/palette.h"
#include "platform/db/query.h"
#include "platform/forms/db_grid.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace gui {

GridModel::GridModel(forms::DBGrid& grid) : m_grid(grid) { rebind(); }

GridModel::~GridModel() { unbind(); }

void GridModel::unbind()
{
    // The member is an untyped pointer, so the cast restores the type that rebind stored in it.
    if (m_bound) static_cast<db::Query*>(m_bound)->unsubscribe(m_subscription);
    m_bound = nullptr;
}

void GridModel::rebind()
{
    // The subscription is swapped inside the reset, so views drop their old indexes and ask again
    // for counts that now come from another query.
    beginResetModel();
    unbind();
    if (db::Query* query = m_grid.data_source()) {
        m_bound = query;
        m_subscription = query->subscribe([this](db::DatasetEvent event) {
            if (event == db::DatasetEvent::Scrolled) {
                emit cursor_moved();
                return;
            }
            if (event == db::DatasetEvent::FieldChanged || event == db::DatasetEvent::StateChanged) {
                // An edit touches just the current row, so that row alone is repainted. A current
                // row outside rowCount, as when the query is inactive and the count is 0, sends no
                // dataChanged.
                const int row = m_grid.row();
                if (row >= 0 && row < rowCount())
                    emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
                emit cursor_moved();
                return;
            }
            // Events not handled above end in a full reset, since the number of rows may no longer
            // match what the views hold.
            refresh();
        });
    }
    endResetModel();
}

void GridModel::refresh()
{
    beginResetModel();
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gets 0.
    if (parent.isValid()) return 0;
    db::Query* query = m_grid.data_source();
    return query && query->active() ? query->record_count() : 0;
}

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_grid.column_count(); }

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int row = index.row();
    const int column = index.column();
    const bool editor_here = m_grid.editing() && row == m_grid.row() && column == m_grid.selected_index();
    const QPalette palette = QGuiApplication::palette();
    switch (role) {
    case Qt::DisplayRole:
        return qstr(editor_here ? m_grid.editor_text() : m_grid.display_text(row, column));
    case Qt::BackgroundRole: {
        const auto style = m_grid.cell_style(row, column);
        // A selected cell gets no brush here or for the text below, which leaves its colours to
        // the view.
        if (style.selected) return {};
        return QBrush(to_qcolor(style.color, palette));
    }
    case Qt::ForegroundRole: {
        const auto style = m_grid.cell_style(row, column);
        if (style.selected) return {};
        return QBrush(to_qcolor(style.font_color, palette));
    }
    case Qt::FontRole: {
        if (!m_grid.cell_style(row, column).bold) return {};
        QFont f;
        f.setBold(true);
        return f;
    }
    case Qt::TextAlignmentRole: {
        // The column count comes from the grid and not from this list, so the bound keeps column()
        // from being asked for an entry the list lacks. headerData uses the same bound and falls
        // back to the field name.
        if (column >= static_cast<int>(m_grid.columns().size())) return {};
        const auto a = m_grid.column(column).alignment();
        const Qt::Alignment h = a == forms::Alignment::Right ? Qt::AlignRight
                                : a == forms::Alignment::Center ? Qt::AlignHCenter
                                                                : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical)
        // The indicator column marks the current row, as the platform's grid does.
        return section == m_grid.row() ? QStringLiteral("◀") : QString();
    if (section < static_cast<int>(m_grid.columns().size())) return qstr(m_grid.column(section).title());
    return qstr(m_grid.column_field(section));
}

}  // namespace gui
