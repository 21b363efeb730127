#pragma once
// A modality row being inserted on a copy of a demo title, in the modality window: the
// fixture of the slip, collection-code and reader tests.
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "support/DataModuleFixture.h"
#include "TitulosDemo.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>

#include <memory>

// The list on one title and its record window over it, as "Gera Título" opens it, in edit,
// with the title's modalities read.
inline TF_Titulo_Pagar_Detalhe& abreModalidadesDoTitulo(TF_Titulo_Pagar& lista, int chave) {
    lista.AbreParaAdiantamento(chave);
    TF_Titulo_Pagar_Detalhe& j = *lista.Detalhe;
    j.MainTable = &lista.Q_TituloPagar;
    j.AtivaOuDesativa = true;
    lista.Q_TituloPagar.edit();
    j.AbreModalidades();
    return j;
}

class ModalidadeDemoTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        ultimaChave = adminValor(QStringLiteral("SELECT max(sequencial_titulo_pagar) FROM zorve_fin.titulo_pagar"));
        lista = std::make_unique<TF_Titulo_Pagar>();
        TF_Titulo_Pagar_Detalhe& j = abreModalidadesDoTitulo(*lista, copiaTitulo(91002));
        w = j.F_Titulo_Pagar_Detalhe_Modalidade;
        w->MainTable = &j.Q_Titulo_Modalidade;
        j.Q_Titulo_Modalidade.insert();
    }
    void TearDown() override {
        if (w) w->MainTable->cancel();
        lista.reset();
        admin(QStringLiteral("DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar > %1").arg(ultimaChave));
        DataModuleFixture::TearDown();
    }
    db::Field& campo(const char* nome) { return w->MainTable->fieldByName(QLatin1String(nome)); }
    // The paying bank, its layout and entry form, with its tab shown.
    void banco(int codigo, const char* forma, const char* leiaute = "CNAB 240") {
        campo("CODIGO_BANCO_MODALIDADE").setAsInteger(codigo);
        campo("MODALIDADE_PAGAMENTO").setAsString(QLatin1String(forma));
        w->MostraTabBanco();
        w->leiaute_pagfor = QLatin1String(leiaute);
    }
    // Chooses item `i` of a radio group made of plain radio buttons.
    void escolhe(const char* grupo, int i) {
        w->Controle(QLatin1String(grupo))->findChild<QButtonGroup*>()->buttons().at(i)->click();
    }

    QString ultimaChave;
    std::unique_ptr<TF_Titulo_Pagar> lista;
    TF_Titulo_Pagar_Detalhe_Modalidade* w = nullptr;
};
