#pragma once
#include "framework/C_Global_Form5.h"

#include <QVariant>

#include <initializer_list>
#include <optional>
#include <utility>

class DBEdit;
class DBRadioGroup;
class DBText;
class QLabel;
class QPushButton;
class TF_OrdemCompraDetalhe;
namespace db {
class DataSource;
class Field;
}

// ---- the producer's bank accounts, shared by the account window and the advance dialog ---------

// A bank account as the registry, the supplier record, an advance and a link hold it.
struct DadosDaConta {
    QVariant banco, agencia, digito_agencia, conta, digito_conta, tipo_conta;
    QVariant nome, tipo, cnpj_cpf, tipo_pessoa;
};

// One account the producer's account search offered.
struct ContaEscolhida {
    DadosDaConta dados;
    QVariant id_conta_corrente_entidade;  // Null for the supplier record's account
};

// Runs one statement with its values bound.
void ExecutaComValores(const char* sql, std::initializer_list<std::pair<const char*, QVariant>> valores);
// The bank search; the chosen code or Null.
QVariant PesquisaBanco();
// The bank's name; Null for an unknown code.
QVariant NomeBanco(const QVariant& codigo);
// The producer's active registry accounts, then his supplier record's account when the
// registry does not hold it; Null when nothing was chosen.
std::optional<ContaEscolhida> PesquisaContaDoProdutor(const QVariant& id_entidade, bool comChave);
// The configuration's tax-id mask of a person type ("J" or "F").
QString MascaraCnpjCpf(const QString& tipo_pessoa);
// Puts the tax-id label and the mask of `cnpj` in step with the person type.
void MostraTipoPessoa(const QString& tipo_pessoa, QLabel* rotulo, db::DataSource* ds, db::Field& cnpj);
// The key of the entity's registry account with that bank, branch and account; Null if none.
QVariant ContaNoCadastro(const QVariant& id_entidade, const DadosDaConta& conta);
void IncluiContaNoCadastro(const QVariant& chave, const QVariant& id_entidade, const DadosDaConta& conta);
void AtualizaCnpjDaConta(const QVariant& chave, const QVariant& cnpj_cpf);
// Whether the entity has a supplier record.
bool PossuiFornecedor(const QVariant& id_entidade);
// The entity's supplier record takes the account's bank data.
void AtualizaContaDoFornecedor(const QVariant& id_entidade, const DadosDaConta& conta);
// Every registry account of the entity takes the person type.
void AtualizaTipoPessoaDasContas(const QVariant& id_entidade, const QVariant& tipo_pessoa);

// The account window: links one of the producer's bank accounts, or a new one typed here,
// to the order. It edits the detail window's new link row; "&Grava" stores the link with the
// registry and the supplier record in one transaction, "&Sair" leaves nothing.
class TF_OrdemCompraContaFavorecido : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_OrdemCompraContaFavorecido(TF_OrdemCompraDetalhe* detalhe);

    QPushButton* B_Grava;
    QPushButton* B_Sair;
    DBEdit* DBEdit2;  // payee name
    DBEdit* DBEdit3;  // bank
    QPushButton* SpeedButton12;
    DBText* DBTextBanco;
    DBEdit* DBEdit4;  // branch
    DBEdit* DBEdit8;  // branch digit
    DBEdit* DBEdit5;  // account
    DBEdit* DBEdit9;  // account digit
    DBRadioGroup* DBRadioGroup1;  // account type
    QLabel* LabelCnpjCpf;
    DBEdit* edtCnpjCpf;
    DBRadioGroup* rdgTipoFavorecido;
    QPushButton* SpeedButton3;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void MontaJanela(db::DataSource* ds);
    void B_GravaClick();
    void B_SairClick();
    void SpeedButton12Click();
    void DBEdit3Exit();
    void SpeedButton3Click();
    void rdgTipoFavorecidoClick();
    void CancelaEdicao();
    db::Field& Campo(const char* nome) const;

    TF_OrdemCompraDetalhe* detalhe_;
};
