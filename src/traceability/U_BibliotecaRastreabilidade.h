#pragma once
#include <QDateTime>
#include <QString>

// pctrace's life in the host: start-up at load, the connection, the control point's show
// and the tear-down.

// Run once when the host loads the module: creates the global library.
void IniciaBibliotecaRastreabilidade();
// Opens the module's own connection from the host's connection text.
void ConectaRastreabilidade(const QString& textoConexao);
// Creates the control point window; modal: shows it only when the server's clock is within
// 3 hours of the local one, and frees it; otherwise shows it without waiting.
void ExibePontoControle(bool modal);
// Whether the clocks are close enough: server - 3 h <= local <= server + 3 h.
bool HorarioServidorAceitavel(const QDateTime& servidor, const QDateTime& local);
// Frees the lookup dialogs and the global library, which closes the connection.
void FinalizaBibliotecaRastreabilidade();
