/*
 * Building blocks for grids that edit a database list. The two event filters are children of the
 * grid they watch, so Qt deletes them with it. A cell choice runs from F3 to the grid's
 * buttonClicked signal; the handler connected to it asks Pesquisa for a code and passes a non-null
 * one to EscreveEscolha. GravaAoPostar closes the circle by sending posted and deleted rows to the
 * window.
 */
#include "parameters/U_ParametrosListas.h"

#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal5.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace ListasParametros {

namespace {

class TeclaF3 : public QObject {
public:
    explicit TeclaF3(DBGrid* grade) : QObject(grade), grade_(grade) {}

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        // The type is tested first because the cast to QKeyEvent holds only for key events.
        if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(evento)->key() != Qt::Key_F3) return false;
        const QModelIndex atual = grade_->currentIndex();
        // Without a current cell, or in a column with no button, F3 goes on to the grid as usual.
        if (!atual.isValid() || !grade_->column(atual.column()).hasButton()) return false;
        emit grade_->buttonClicked(atual.row(), grade_->column(atual.column()));
        return true;
    }

private:
    DBGrid* grade_;
};

// Swallows typing, and double clicks on the viewport, in one column of the grid.
class ColunaSemDigitacao : public QObject {
public:
    ColunaSemDigitacao(DBGrid* grade, QString campo) : QObject(grade), grade_(grade), campo_(std::move(campo)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // One filter object serves both the grid, which gets the keys, and its viewport, which
        // gets the mouse, so the sender is checked too.
        if (evento->type() == QEvent::KeyPress && objeto == grade_) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            // Only printable text is swallowed: "a" is stopped, while arrows and F3 carry no text
            // and Ctrl combinations are let through, so navigation and the cell button still work.
            return naColuna(grade_->currentIndex().column()) && !tecla->text().isEmpty() && tecla->text().at(0).isPrint() &&
                   !(tecla->modifiers() & Qt::ControlModifier);
        }
        if (evento->type() == QEvent::MouseButtonDblClick && objeto == grade_->viewport())
            return naColuna(grade_->columnAt(static_cast<QMouseEvent*>(evento)->position().toPoint().x()));
        return false;
    }

private:
    bool naColuna(int coluna) const {
        // Qt gives column -1 when there is no current cell or the click falls beyond the last
        // column.
        return coluna >= 0 && coluna < grade_->columnCount() &&
               grade_->column(coluna).fieldName().compare(campo_, Qt::CaseInsensitive) == 0;
    }
    DBGrid* grade_;
    QString campo_;
};

}  // namespace

// The grid must already stand in its parent's layout, since its place there is what the new
// container takes.
void BotoesAoLado(DBGrid* grade, std::initializer_list<QPushButton*> botoes) {
    QWidget* pai = grade->parentWidget();
    auto* conjunto = new QWidget(pai);
    conjunto->setObjectName(grade->objectName() + QStringLiteral("Conjunto"));
    auto* linha = new QHBoxLayout(conjunto);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* coluna = new QVBoxLayout;
    for (QPushButton* b : botoes) {
        b->setParent(conjunto);
        coluna->addWidget(b);
    }
    coluna->addStretch(1);
    // replaceWidget hands back the old layout item, which the caller owns; the grid itself
    // survives. This comes before the grid joins linha, which reparents it and would lose its old
    // place.
    delete pai->layout()->replaceWidget(grade, conjunto);
    linha->addWidget(grade, 1, Qt::AlignTop);
    linha->addLayout(coluna);
}

QPushButton* Botao(QWidget* janela, const char* nome, const char* texto, const char* dica) {
    auto* b = new QPushButton(QCoreApplication::translate("TListasParametros", texto), janela);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(QCoreApplication::translate("TListasParametros", dica));
    // Without focus, a click on the button leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void F3AbreBotao(DBGrid* grade) { grade->installEventFilter(new TeclaF3(grade)); }

void SemDigitacao(DBGrid* grade) { grade->setEditTriggers(QAbstractItemView::NoEditTriggers); }

void SemDigitacao(DBGrid* grade, const QString& campo) {
    auto* filtro = new ColunaSemDigitacao(grade, campo);
    grade->installEventFilter(filtro);
    grade->viewport()->installEventFilter(filtro);
}

QVariant Pesquisa(const char* sql, const std::vector<std::pair<QString, QVariant>>& valores, int resultado, int campo,
                  int operador) {
    return F_PesquisaGlobal5->Open(QString::fromUtf8(sql), valores, resultado, campo, operador, pgWordSearch);
}

void GravaAoPostar(TF_ParametrosCompraGadoDetalhe* janela, db::Query& lista, const db::UpdateSql& comandos) {
    // The query gets the address of comandos and the hooks keep a reference to lista, so both must
    // outlive the hooks' use.
    lista.setUpdateObject(&comandos);
    // The parameter is looked up in the statement, so the SQL must be set before this call; a list
    // shared by every company has none and skips the typing.
    if (db::Param* empresa = lista.findParam(QStringLiteral("CODIGO_EMPRESA"))) empresa->setDataType(db::FieldType::Float);
    lista.afterPost = [janela, &lista](db::Dataset&) { janela->GravaListaJa(lista); };
    lista.afterDelete = lista.afterPost;
}

// The row is left unposted, so the caller decides when it is written: the tare list waits, the
// cupim list posts at once.
void EscreveEscolha(db::Dataset& lista, const char* campo, const QVariant& codigo, const char* descricao, const char* tabela,
                    const char* chave) {
    if (!lista.isEditing()) lista.edit();
    lista.fieldByName(QLatin1String(campo)).setValue(codigo);
    lista.fieldByName(QString::fromUtf8(descricao))
        .setValue(PesquisaValor(QLatin1String(tabela), QStringLiteral("DESCRICAO"), QLatin1String(chave), codigo));
}

bool TemLinhas(const db::Dataset& q) { return q.active() && !q.isEmpty(); }

}  // namespace ListasParametros
