#pragma once
#include "mapping/UDeDadosParaJSON.h"

// The traceability platform's column-to-JSON lists, one per message kind, keyed by column.
// A column of a single blank feeds nothing: its key is always sent with its default.
// Built when a module loads and freed when it unloads; the operations only read them.
extern TListaMapeamento* ListaEscalaAbate;
extern TListaMapeamento* ListaNotaFiscal;
extern TListaMapeamento* ListaClassificacaoAbate;
extern TListaMapeamento* ListaPesoResgate;
extern TListaMapeamento* ListaAtualizaPeso;
extern TListaMapeamento* ListaCancelaPeso;
extern TListaMapeamento* ListaCorrelacionamentoAbate;
extern TListaMapeamento* ListaCodigoBarras;

void CriaListasMapeamento();
void LiberaListasMapeamento();
