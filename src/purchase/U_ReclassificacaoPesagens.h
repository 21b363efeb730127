#pragma once
#include "framework/C_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

class DBGrid;
class QGroupBox;
class QLabel;
class QPushButton;

// Corrects the species, typifications and qualities of one lot's carcass weighings. The
// confirmation writes every weighing and its slaughter record with the class its total
// weight falls in, then recomputes the typification bonus and reopens and closes the lot's
// weighing, all in one transaction. "&Encerrar Lote" closes the lot, first asking for its
// dead animals when the company counts them.
class TF_ReclassificacaoPesagens : public TF_Single_Form5 {
    Q_OBJECT
public:
    // `informarMortos`: the company's INFORMAR_ANIMAIS_MORTOS.
    TF_ReclassificacaoPesagens(qint64 idLoteAbate, int informarMortos, QWidget* parent = nullptr);

    db::Query Q_Pesagens;
    db::DataSource DS_Pesagens;
    db::Query Q_Especie;
    db::DataSource DS_Especie;
    db::Query Q_Tipificacao;
    db::DataSource DS_Tipificacao;
    db::Query Q_Qualidade;
    db::DataSource DS_Qualidade;
    db::Query Q_Classificacao;
    db::DataSource DS_Classificacao;
    db::Query Q_Reclassifica;
    db::Query Q_AtualizaRegistro;
    db::Query Q_ClassifPesagem;

    QPushButton* B_Confirma;
    QPushButton* btnEncerrarLote;
    QGroupBox* GroupBox1;
    DBGrid* CXG_Pesagens;
    QLabel* pnlmensagem;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void ConfiguraBandaB();
    void AbrePesagens();
    void Q_PesagensAfterOpen();
    void Q_PesagensBeforePost();
    void B_ConfirmaClick();
    void ConfirmaReclassificacao();
    void Reclassifica();
    void btnEncerrarLoteClick();
    bool ConfirmaMortos();
    void BlocoDoLote(std::initializer_list<const char*> rotinas);
    bool BandaB() const;
    QVariant CodigoEmpresa() const;

    qint64 idLoteAbate_;
    int informarMortos_;
};
