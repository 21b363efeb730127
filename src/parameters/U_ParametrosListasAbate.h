#pragma once
// The slaughter and user lists of the parameters detail window: the company's production
// lines (weighing at receiving), the states whose GTA is printed on the entry note, the
// carcass tare per species group, the users who may change weighings, the cupim products and
// the users who may enter an extra freight value. States, products and employees are shared
// by every company. Each change is written at once, except the states and lines a save of the
// parameters row posts, which go with it.
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QObject>

class QCheckBox;
class QPushButton;
class TF_ParametrosCompraGadoDetalhe;

class TListasAbate : public QObject {
    Q_OBJECT
public:
    explicit TListasAbate(TF_ParametrosCompraGadoDetalhe* janela);

    db::Query Q_LinhaProducao;
    db::Query Q_Imprime_GTA;
    db::Query qryTaraGrupoEspecie;
    db::Query qryUsuario;
    db::Query Q_Produto;
    db::Query qryUsuarioFrete;
    db::DataSource DS_LinhaProducao, DS_Imprime_GTA, DS_TaraGrupoEspecie, DS_Usuario, DS_Produto, DS_UsuarioFrete;

    QPushButton* btnInserirTaraPesagem;
    QPushButton* btnExcluirTaraPesagem;
    QPushButton* B_AdicionaUsuario;
    QPushButton* B_ExcluiUsuario;
    QPushButton* btnIncluirProduto;
    QPushButton* btnExcluiProduto;
    QPushButton* BtnIncluirUsuarioValorAdicionalFrete;
    QPushButton* BtnExcluirUsuarioValorAdicionalFrete;
    QCheckBox* ckbUtilizaPermissaoInformarValorAdicionalFrete;

    // The GTA states and the company's production lines, reopened.
    void AbreEstadosELinhas();
    // The weighing-change users, tares, cupim products and freight users, reopened; the
    // freight check is ticked when a user is listed.
    void AbreListasAbate();
    // On: the freight-user buttons enabled and the list opened; off: disabled and closed.
    void HabilitaUsuariosValorAdicionalFrete(bool on);
    // Marks (1) or unmarks (0) the product as a cupim cut, for every company.
    void AtualizaProdutoCupim(int tipo, const QString& codigo_produto);

private:
    TF_ParametrosCompraGadoDetalhe* j_;
    db::UpdateSql updLinha_, updGTA_, updTara_, updUsuario_, updProduto_;

    void MontaLinhasEEstados();
    void MontaTara();
    void MontaUsuariosPesagem();
    void MontaProdutosCupim();
    void MontaUsuariosFrete();

    void qryTaraGrupoEspecieAfterInsert();
    void btnInserirTaraPesagemClick();
    void btnExcluirTaraPesagemClick();
    void grdTaraPesagemDBTableView1Column1PropertiesButtonClick();
    void qryUsuarioBeforePost();
    void B_AdicionaUsuarioClick();
    void B_ExcluiUsuarioClick();
    void btnIncluirProdutoClick();
    void btnExcluiProdutoClick();
    void cxRemocaoCupimIDEspeciePropertiesButtonClick();
    void ckbUtilizaPermissaoInformarValorAdicionalFreteClick();
    void BtnIncluirUsuarioValorAdicionalFreteClick();
    void BtnExcluirUsuarioValorAdicionalFreteClick();

    void LigaBotao(QPushButton* b, void (TListasAbate::*acao)());
    static void Reabre(db::Query& q);
    QVariant empresa() const;
};
