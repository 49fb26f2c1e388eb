#pragma once

#include "model/employees/employee_list_row.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace corvantile {

// The colleagues offered for leave-management delegation, filtered by a search text: a row matches when its
// lower-cased full name, employee number or job title contains the trimmed, lower-cased text (an empty text keeps
// all). Keys are lower-cased once per list, so a keystroke only scans them.
class LeaveManageCandidatesModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveManageCandidatesModel)

public:
    enum Role { idRole = Qt::UserRole + 1, subtitleRole };

    explicit LeaveManageCandidatesModel(QObject *parent = nullptr);
    ~LeaveManageCandidatesModel() override;

    void setRows(const QList<EmployeeListRow> &rows);
    void setQuery(const QString &query);
    void setChecked(const QStringList &ids);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QString idAt(int row) const;

private:
    void _filter();

    struct Candidate
    {
        EmployeeListRow row;
        QString name;
        QString number;
        QString job;
    };
    QList<Candidate> _all;
    QList<int> _shown;
    QString _query;
    QSet<QString> _checked;
};

} // namespace corvantile
