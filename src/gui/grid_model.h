#pragma once

#include <QAbstractTableModel>

namespace forms {
class DBGrid;
}

namespace gui {

// The rows of a data-aware grid for a table view: cells as the grid shows them (the open
// editor's text in the cell being typed), colours from the grid's cell style, titles
// from its columns. It follows the grid's query through the query's own events.
class GridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(forms::DBGrid& grid);
    ~GridModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The grid now shows another query.
    void rebind();
    // Reads every row again.
    void refresh();

signals:
    void cursor_moved();

private:
    void unbind();
    forms::DBGrid& m_grid;
    void* m_bound = nullptr;   // the query subscribed to
    int m_subscription = 0;
};

}  // namespace gui
