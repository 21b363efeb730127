#pragma once
// The payables' shared lookup dialog while a test lives: the next one that opens picks the row
// whose `coluna` holds `valor` (Null cancels).
#include "framework/U_PesquisaGlobal.h"
#include "support/ModalDriver.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

class PesquisaRespondida {
public:
    PesquisaRespondida() { F_PesquisaGlobal = &global_; }
    ~PesquisaRespondida() { F_PesquisaGlobal = nullptr; }
    void responde(const QString& coluna, const QVariant& valor) {
        driver_ = std::make_unique<ModalDriver>([coluna, valor](QWidget* janela) {
            auto* d = dynamic_cast<TF_PesquisaBase*>(janela);
            ASSERT_NE(d, nullptr);
            if (valor.isNull() || !d->Query().locate(coluna, {valor})) d->B_Cancela->click();
            else d->B_OK->click();
        });
    }
    bool abriu() const { return driver_ && driver_->ran(); }

private:
    TF_PesquisaGlobal global_;
    std::unique_ptr<ModalDriver> driver_;
};
