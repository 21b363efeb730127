#pragma once

class TF_OrdemCompraDetalhe;

// The detail window's advance receipt button (SpeedButton8) and "Imprimir Acerto"
// (SpeedButton5), connected by the window at its creation.
void LigaImpressaoAcerto(TF_OrdemCompraDetalhe& janela);
// The receipt of the current advance, previewed.
void SpeedButton8Click(TF_OrdemCompraDetalhe& janela);
// The settlement statement window over the chosen lots, listed under IN-list key 1.
void SpeedButton5Click(TF_OrdemCompraDetalhe& janela);
