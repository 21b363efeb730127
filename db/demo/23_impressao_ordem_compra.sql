-- Demo of the printed order: the plant's fax and acceptance terms, and the producers'
-- contacts. Loading it again changes nothing.

UPDATE zorve_fis.empresa SET fax = '(67) 3321-0001' WHERE codigo_empresa = 1 AND fax IS NULL;

UPDATE zorve_pec.parametro_ordem_compra_gado
   SET termo_de_aceite = 'O pecuarista declara estar de acordo com as condições desta Ordem de Compra, '
                         || 'inclusive preços, prazos e formas de pagamento.'
 WHERE codigo_empresa = 1 AND termo_de_aceite IS NULL;

UPDATE zorve_ven.entidade
   SET fone = '(67) 99' || lpad((id_entidade % 1000)::text, 3, '0') || '-' || lpad((id_entidade % 10000)::text, 4, '0'),
       e_mail = 'produtor' || id_entidade || '@exemplo.com.br'
 WHERE fone IS NULL
   AND id_entidade IN (SELECT DISTINCT id_entidade_proprietario FROM zorve_pec.ordem_compra_gado);
