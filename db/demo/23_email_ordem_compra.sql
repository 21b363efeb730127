-- The demo company mails orders through the local mail sink that `make run` starts
-- (scripts/mail-sink; it writes each message into .local/mail/). The port is the sink's
-- first choice; `make run` points the company at the port the sink really got. The server
-- asks for a login, which the sink takes without checking; no password is remembered yet.
UPDATE zorve_fis.empresa
   SET smtp = '127.0.0.1', porta = 2525, pop3 = 110, possui_conexao_segura_ssl = 0,
       e_mail_comprador = 'compras@frigorifico-demo.example', utiliza_autenticacao_servidor = 1
 WHERE codigo_empresa = 1 AND smtp IS NULL;

-- Every demo producer has an address.
UPDATE zorve_ven.entidade e
   SET e_mail = concat('pecuarista', e.codigo_entidade, '@pecuaria-demo.example')
 WHERE e.e_mail IS NULL
   AND EXISTS (SELECT 1 FROM zorve_pec.pecuarista p WHERE p.id_pecuarista = e.id_entidade);

UPDATE zorve_pec.parametro_ordem_compra_gado
   SET termo_de_aceite = 'Declaro estar de acordo com as quantidades, pesos, preços e condições de pagamento desta '
                         'Ordem de Compra. O pagamento será efetuado conforme as formas de pagamento negociadas, '
                         'após o abate e a pesagem das carcaças.'
 WHERE codigo_empresa = 1 AND termo_de_aceite IS NULL;
