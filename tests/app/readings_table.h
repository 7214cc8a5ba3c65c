// The output pane's readings, as the application tests read them.
#pragma once
#include <QString>
#include <QTableWidget>
#include <optional>

#include "app/main_frame.h"
#include "panes/output_wnd.h"

// The value beside the first reading whose description starts so, or nothing.
inline std::optional<QString> readingValue(const CMainFrame& frame, const QString& descriptionStart)
{
    QTableWidget* list = frame.outputWnd()->readingsList();
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->item(row, 0) && list->item(row, 0)->text().startsWith(descriptionStart))
            return list->item(row, 1)->text();
    return std::nullopt;
}
