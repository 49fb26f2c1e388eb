#pragma once

#include "view/account/faq_item.h"

#include "platform/observable.h"
#include "platform/view.h"

#include <QList>
#include <QString>

#include <optional>

namespace corvantile {

// The frequently asked questions in tiles that open one at a time, filtered by a search field (Arabic only).
class FaqPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FaqPage)

public:
    explicit FaqPage(QWidget *parent = nullptr);
    ~FaqPage() override;

    [[nodiscard]] static QList<FaqItem> items();
    // Positions in the fixed list whose question or answer holds the trimmed query exactly; all when it is blank.
    [[nodiscard]] static QList<int> filteredIndices(const QString &query);
    // The questions that hold the trimmed query exactly (answers not searched); all when it is blank.
    [[nodiscard]] static QStringList filteredQuestions(const QString &query);

protected:
    void build(QWidget *content) override;

private:
    platform::Observable<QString> _query;
    platform::Observable<std::optional<int>> _expanded {0};
};

} // namespace corvantile
