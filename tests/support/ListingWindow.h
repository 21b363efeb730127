#pragma once
// A list window as the list bases build it, reduced to what printing needs: a grid over a
// query and the "&Imprime" action that prints the grid through the listing report.
// Header-only: only tests that link the framework include it.
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"

#include <QVBoxLayout>
#include <QWidget>

#include <memory>

class ListingWindow : public QWidget {
public:
    ListingWindow(db::Database& database, const QStringList& sql) : query(database, sql), source(&query) {
        setWindowTitle(QStringLiteral("Lotes de Abate"));
        Grid = new DBGrid(this);
        Grid->setDataSource(&source);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Grid);
    }

    // What "&Imprime" does: the listing built from the grid, titled after the window; the
    // caller shows or prints it.
    std::unique_ptr<TF_Listagem5> listagem5() {
        auto report = std::make_unique<TF_Listagem5>();
        report->CriaRelatorio(Grid);
        report->QRLabel1->setText(QStringLiteral("Listagem de ") + windowTitle());
        return report;
    }
    std::unique_ptr<TF_Listagem> listagem() {
        auto report = std::make_unique<TF_Listagem>();
        report->CriaRelatorio(Grid);
        report->QRLabel1->setText(QStringLiteral("Listagem ") + windowTitle());
        return report;
    }

    db::Query query;
    db::DataSource source;
    DBGrid* Grid;
};
