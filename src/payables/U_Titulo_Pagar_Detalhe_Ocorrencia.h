#pragma once
#include "framework/C_DetailGrid2.h"

#include <QString>
#include <QVariant>

#include <optional>

class DBDateEdit;
class DBEdit;
class DBMemo;
class DBText;
class QLineEdit;
class QPushButton;
class TF_Titulo_Pagar_Detalhe;

// An occurrence kind as the windows read it, with the session user's right on it.
struct TipoOcorrencia {
    QString tipo_complemento;
    QString descricao;
    QString campo_modificacao;
    int tem_complemento = 0;
    int permissao_usuario = 0;

    static std::optional<TipoOcorrencia> Le(const QVariant& id_ocorrencia_pagar);
    // "Operação não permitida! Usuário: ..." for a kind the user may not use.
    QString MensagemSemPermissao() const;
};

// "Detalhes Ocorrências": a new occurrence of the title, entered and saved in its own
// transaction. Created once by the title window and reused.
class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(TF_Titulo_Pagar_Detalhe* titulo);

    DBDateEdit* AdrockDBDateTimeEdit1;
    DBEdit* DBEdit1;
    QPushButton* b_ocorrencia;
    DBText* DBText1;
    QLineEdit* AdrockMaskEdit1;
    DBMemo* DBMemo1;

    void DBEdit1Exit();
    void b_ocorrenciaClick();

protected:
    void FormShow() override;
    void B_NovoClick() override;

private:
    void AdrockMaskEdit1Change(const QString& texto);
    void Complemento(bool habilitado, const char* cor);
    QVariant Titulo(const char* nome) const;
    db::Field& Campo(const char* nome) const;

    TF_Titulo_Pagar_Detalhe* titulo_;
    // The kind whose complement rules the edit shows: leaving the kind's edit again without
    // changing it keeps what was typed.
    QVariant tipoAplicado_;
};
