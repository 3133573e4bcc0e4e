-- Sibling cheque database of the same program family; this system keeps only the voucher
-- numbers of its cheques in step with renumbered vouchers.
create table "sno" (
    "s#" int null,
    "syear" varchar(2) collate "Arabic_CS_AI" null
);
