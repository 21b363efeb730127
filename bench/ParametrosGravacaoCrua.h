#pragma once
// The save of a parameters row sent raw, as a plain client would: the reads of the check
// chain, the update of every column the save writes (bound from the stored row, each
// :NAME as $n) and the Funrural texts, each statement on its own, inside the caller's
// transaction.
#include "parameters/U_ParametrosCompraGadoSql.h"

#include "RawBaseline.h"

#include <QRegularExpression>

#include <string>
#include <vector>

class GravacaoCruaDoRegistro {
public:
    GravacaoCruaDoRegistro(PGconn* conn, int empresa) : conn_(conn) {
        const QString update = ParametrosCompraGadoSql::updateMainTable().modifySql.join(u'\n');
        PGresult* linha =
            bench::execOrThrow(conn, "SELECT * FROM zorve_pec.parametros WHERE codigo_empresa = " + std::to_string(empresa));
        const QRegularExpression parametro(QStringLiteral(":(OLD_)?([A-Z_0-9]+)"));
        QString numerado;
        qsizetype desde = 0;
        for (auto it = parametro.globalMatch(update); it.hasNext();) {
            const auto m = it.next();
            const QString antes = update.mid(desde, m.capturedStart() - desde);
            // NVL needs a typed argument to choose its form.
            numerado += antes + (antes.endsWith(QLatin1String("NVL(")) ? QStringLiteral("CAST($%1 AS numeric)")
                                                                       : QStringLiteral("$%1"))
                                    .arg(nomes_.size() + 1);
            nomes_.push_back(m.captured(2).toLower().toStdString());
            desde = m.capturedEnd();
        }
        numerado += update.mid(desde);
        sql_ = numerado.toStdString();
        for (const std::string& nome : nomes_) {
            const int coluna = PQfnumber(linha, nome.c_str());
            nulos_.push_back(coluna < 0 || PQgetisnull(linha, 0, coluna));
            valores_.push_back(nulos_.back() ? "" : PQgetvalue(linha, 0, coluna));
        }
        PQclear(linha);
        const std::string e = std::to_string(empresa);
        leituras_ = {
            "SELECT p.codigo_ocorrencia, p.deduzir_acerto FROM zorve_pec.ocorrencia p WHERE p.codigo_ocorrencia = 1",
            "SELECT ativo FROM zorve_ven.layout_exp WHERE id_layout_exp = 1",
            "SELECT ativo FROM zorve_ven.layout_exp WHERE id_layout_exp = 2",
            "SELECT sequencial_grupo_icms FROM zorve_ven.grupo_icms WHERE codigo_grupo_icms = 100",
            "SELECT 1 FROM zorve_pec.parametros_natureza_operacao WHERE sequencial_categoria_entrada = 1 AND codigo_empresa = " + e,
            "SELECT 1 FROM zorve_pec.parametros_natureza_operacao WHERE sequencial_categoria_entrada = 2 AND codigo_empresa = " + e,
            "SELECT 1 FROM zorve_pec.parametros_natureza_operacao WHERE sequencial_categoria_entrada = 4 AND codigo_empresa = " + e,
            "SELECT codigo_tipo_imposto, entrada, descricao FROM zorve_fis.tipo_imposto WHERE codigo_tipo_imposto = 10",
            "SELECT visivel_faturamento_entrada FROM zorve_mat.unidade_medida WHERE codigo_unidade_medida = 'CB'",
            "SELECT codigo_tipo_imposto, entrada, descricao FROM zorve_fis.tipo_imposto WHERE codigo_tipo_imposto = 11",
            "SELECT codigo_tipo_imposto, entrada, descricao FROM zorve_fis.tipo_imposto WHERE codigo_tipo_imposto = 12",
            "SELECT codigo_tipo_imposto, entrada, descricao FROM zorve_fis.tipo_imposto WHERE codigo_tipo_imposto = 13",
        };
        textos_ = "UPDATE zorve_pec.parametros SET observacao_funrural_folha = observacao_funrural_folha,"
                  " observacao_funrural_receita = observacao_funrural_receita WHERE codigo_empresa = " + e;
    }

    // The value the update writes into `coluna` (lower case) from now on.
    void poe(const std::string& coluna, const std::string& valor) {
        for (size_t i = 0; i < nomes_.size(); ++i)
            if (nomes_[i] == coluna) {
                valores_[i] = valor;
                nulos_[i] = false;
            }
    }

    // One transaction: `antes`, the reads, the update, the texts and the commit; on failure
    // the rollback, and the server's message.
    std::string salva(const std::vector<std::string>& antes = {}) {
        PQclear(bench::execOrThrow(conn_, "BEGIN"));
        for (const std::string& sql : antes) PQclear(bench::execOrThrow(conn_, sql));
        for (const std::string& leitura : leituras_) PQclear(bench::execOrThrow(conn_, leitura));
        std::vector<const char*> ponteiros;
        for (size_t i = 0; i < valores_.size(); ++i) ponteiros.push_back(nulos_[i] ? nullptr : valores_[i].c_str());
        PGresult* r = PQexecParams(conn_, sql_.c_str(), static_cast<int>(ponteiros.size()), nullptr, ponteiros.data(),
                                   nullptr, nullptr, 0);
        const std::string erro = PQresultStatus(r) == PGRES_COMMAND_OK ? std::string() : PQresultErrorMessage(r);
        PQclear(r);
        if (!erro.empty()) {
            PQclear(bench::execOrThrow(conn_, "ROLLBACK"));
            return erro;
        }
        PQclear(bench::execOrThrow(conn_, textos_));
        PQclear(bench::execOrThrow(conn_, "COMMIT"));
        return {};
    }

private:
    PGconn* conn_;
    std::string sql_, textos_;
    std::vector<std::string> nomes_, valores_, leituras_;
    std::vector<bool> nulos_;
};
