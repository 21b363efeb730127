#pragma once
#include "framework/C_EntryGrid5.h"
#include "platform/db/Query.h"

#include <QString>

#include <memory>

class DBGrid;
class QEvent;

// The companies that have cattle purchase parameters. Its main query is the parameters row
// that the detail window edits in place; the checks before every post of a row and the
// writing of the Funrural invoice texts after it live here.
class TF_ParametrosCompraGado : public TF_EntryGrid5 {
    Q_OBJECT
public:
    enum TPermissaoUsuario { puIncluir, puExcluir };

    explicit TF_ParametrosCompraGado(QWidget* owner = nullptr);
    ~TF_ParametrosCompraGado() override;

    DBGrid* DBGrid1;
    // The ledger accounts a company may use as commitments (parameters CODIGO_EMPRESA, CODIGO_EMPENHO).
    db::Query Q_Empenho;
    db::Query Q_validaCategoriaAtiva;

    // Grants (puIncluir) or withdraws the freight surcharge permission of the employee with
    // that user name; an empty name or "TODOS" reaches every employee with a user name. Runs
    // in whatever transaction is open.
    void AtualizaPermissaoUsuarioValorAdicionalFrete(const QString& usuario, TPermissaoUsuario permissao);
    // Shows the detail window's producer lot reservation check box only for manual lots
    // where the plant reserves them.
    void HabilitaDesabilitaCheckLote();
    // The texts of the Funrural invoice data, written for the row's company after the row.
    void GravaTextosFunrural();

protected:
    void changeEvent(QEvent* event) override;
    void FormShow() override;
    void B_LocalizaClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void MainTableAfterOpen() override;
    void MainTableAfterPost() override;

private:
    enum class Acao { Novo, Altera, Exclui };
    void B_NovoClick(Acao acao);
    void MainTableBeforePost();
    void retranslate();

    // Whether the post being checked runs inside a transaction opened before it (a save).
    bool postEmTransacao_ = false;
};

extern TF_ParametrosCompraGado* F_ParametrosCompraGado;

// Whether a tax type may be one of the Funrural shares: registered, an entry type and none
// of the types 1 to 4 (tested in that order).
enum class TipoImpostoRecusa { Aceito, NaoCadastrado, NaoEntrada, Invalido };
TipoImpostoRecusa TestaTipoImposto(qint64 codigo_tipo_imposto);
// The test's query, not yet opened (for reads opened together), and the test on its rows.
std::unique_ptr<db::Query> ConsultaTipoImposto(qint64 codigo_tipo_imposto);
TipoImpostoRecusa TestaTipoImposto(qint64 codigo_tipo_imposto, const db::Query& consulta);
