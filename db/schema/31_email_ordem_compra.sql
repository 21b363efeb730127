-- E-mail of a purchase order: the company's mail server and buyer's address, the
-- producer's address, and the acceptance terms printed on the order.

-- The company's mail settings. senha_autenticacao holds the remembered mail password,
-- sealed by the client's secret store (never clear); it is kept only while
-- gravar_senha_autenticacao = 1.
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS smtp varchar(100);
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS porta numeric(5);
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS pop3 numeric(5);
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS porta_internet numeric(5);
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS possui_conexao_segura_ssl numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS e_mail_comprador varchar(100);
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS utiliza_autenticacao_servidor numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS gravar_senha_autenticacao numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS senha_autenticacao text;

ALTER TABLE zorve_ven.entidade ADD COLUMN IF NOT EXISTS e_mail varchar(100);

ALTER TABLE zorve_pec.parametro_ordem_compra_gado ADD COLUMN IF NOT EXISTS termo_de_aceite varchar(4000);
